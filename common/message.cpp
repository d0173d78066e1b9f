// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/message.h"

#include "common/languages.h"
#include "common/text_table.h"

#include <QStringList>

Message Message::verbatim(const QString& text) {
    Message message;
    message.m_text = text;
    return message;
}

QString Message::forLanguage(int language) const {
    // An empty key marks a verbatim or default message, whose text is returned without a table
    // lookup; this also ends the recursion through nested arguments.
    if (m_key.isEmpty())
        return m_text;
    QStringList filled;
    for (const Message& argument : m_arguments)
        filled << argument.forLanguage(language);
    return fillArguments(localText(m_key, language), filled);
}

QString Message::english() const {
    return forLanguage(kLanguageEnglish);
}

QString fillArguments(const QString& pattern, const QStringList& arguments) {
    QString filled;
    filled.reserve(pattern.size());
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QChar character = pattern.at(at);
        // Just one digit is looked at, so "%12" is argument 1 followed by "2". A "%" at the very
        // end gets -1 and is copied as it is.
        const int number = at + 1 < pattern.size() ? pattern.at(at + 1).digitValue() : -1;
        // A number without an argument, such as "%0", or "%3" when there are two, stays in the
        // text unchanged.
        if (character == QLatin1Char('%') && number >= 1 && number <= arguments.size()) {
            filled += arguments.at(number - 1);
            ++at;
            continue;
        }
        filled += character;
    }
    return filled;
}

Message rangeMessage(int min, int max) {
    return Message("common.range", min, max);
}
