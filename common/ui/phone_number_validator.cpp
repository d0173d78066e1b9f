// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/phone_number_validator.h"

#include "common/phone_number.h"

#include <QLineEdit>

PhoneNumberValidator::PhoneNumberValidator(QLineEdit* field, int limit)
    : QValidator(field), m_limit(limit) {
    field->setValidator(this);
    connect(field, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_lengthBefore = text.size(); });
}

QValidator::State PhoneNumberValidator::validate(QString& input, int& position) const {
    const QString kept = withoutPhoneSeparators(input);
    // With a limit of 15, a 20-digit number cut to 19 passes, since it did not grow.
    if (kept.size() > m_limit && kept.size() > m_lengthBefore)
        return Invalid;
    // The cursor moves back by the separators dropped before it: in "0151 2" position 6 becomes 5.
    position -=
        int(input.left(position).size() - withoutPhoneSeparators(input.left(position)).size());
    input = kept;
    return Acceptable;
}
