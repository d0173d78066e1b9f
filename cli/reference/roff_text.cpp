// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/reference/roff_text.h"


#include <QStringList>

QString roffText(const QString& text) {
    QString escaped;
    for (const QChar character : text) {
        // Each character is handled once, so the backslashes added here are not escaped again.
        if (character == QLatin1Char('\\'))
            escaped += QStringLiteral("\\e");
        else if (character == QLatin1Char('-'))
            escaped += QStringLiteral("\\-");
        else
            escaped += character;
    }
    // The invisible \& keeps the dot or quote from being first. Only the start of the whole text
    // is checked, not its later lines.
    if (escaped.startsWith(QLatin1Char('.')) || escaped.startsWith(QLatin1Char('\'')))
        escaped.prepend(QStringLiteral("\\&"));
    return escaped;
}

QString roffParagraph(const QString& text) {
    return roffText(text.simplified());
}
