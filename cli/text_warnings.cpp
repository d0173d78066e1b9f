// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/text_warnings.h"

#include "cli/console.h"
#include "common/oem_text.h"

// Finds characters the code page lacks by a round trip: a text that comes back changed gets one
// warning, which names its key and does not repeat the text.
void warnAboutMissingCharacters(const QList<NamedValue>& texts, const QByteArray& codePage) {
    for (const auto& [key, text] : texts) {
        if (fromOem(toOem(text, codePage), codePage) != text)
            printErrorLine(QStringLiteral("warning: %1: the camera's code page %2 lacks some of "
                                          "its characters; they are written as \"?\"")
                               .arg(key, QString::fromLatin1(codePage)));
    }
}
