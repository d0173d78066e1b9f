// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/phone_number_validator.h"

#include <QLineEdit>

namespace {
// Strips separators from a phone field as it is edited and refuses edits that go over the limit.
// validate() rewrites the text before the field takes it; the textChanged handler then records the
// length for the next comparison.
bool isSeparator(QChar character) {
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
} // namespace

PhoneNumberValidator::PhoneNumberValidator(QLineEdit* field, int limit)
    : QValidator(field), m_limit(limit) {
    field->setValidator(this);
    connect(field, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_lengthBefore = text.size(); });
}

QString PhoneNumberValidator::withoutSeparators(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (QChar character : text) {
        if (!isSeparator(character))
            kept.append(character);
    }
    return kept;
}

QValidator::State PhoneNumberValidator::validate(QString& input, int& position) const {
    const QString kept = withoutSeparators(input);
    // With a limit of 15 and 18 digits present, 17 pass and 19 are refused.
    if (kept.size() > m_limit && kept.size() > m_lengthBefore)
        return Invalid;
    // Needs the unstripped input: for "0151-2" with the cursor at 5, one dash is dropped before
    // it, giving 4.
    position -= int(input.left(position).size() - withoutSeparators(input.left(position)).size());
    input = kept;
    return Acceptable;
}
