// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/visible_text.h"

namespace {
// The characters that change the direction of the text after them: embeddings and overrides,
// isolates, the left-to-right, right-to-left and Arabic letter marks; and the line and
// paragraph separators, which break a line as a line feed does.
bool reordersOrBreaks(char16_t code) {
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) ||
           code == 0x200E || code == 0x200F || code == 0x061C || code == 0x2028 || code == 0x2029;
}
} // namespace

QString visibleText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (character.category() == QChar::Other_Control)
            shown += QStringLiteral("\\x%1").arg(int(code), 2, 16, QLatin1Char('0'));
        else if (reordersOrBreaks(code))
            shown += QStringLiteral("\\u") +
                     QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0'));
        else
            shown += character;
    }
    return shown;
}
