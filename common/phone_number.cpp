// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/phone_number.h"

bool isPhoneSeparator(QChar character) {
    switch (character.unicode()) {
    case u'.':
    case u'(':
    case u')':
    case u'[':
    case u']':
    case u'{':
    case u'}':
    case u'\u2212': // the minus sign, which some pages print in place of a dash
        return true;
    default:
        return character.isSpace() || character.category() == QChar::Punctuation_Dash;
    }
}

QString withoutPhoneSeparators(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar character : text) {
        if (!isPhoneSeparator(character))
            kept.append(character);
    }
    return kept;
}
