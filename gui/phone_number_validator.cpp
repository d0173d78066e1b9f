// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/phone_number_validator.h"

#include "common/phone_number.h"

#include <QLineEdit>

namespace {
// QLineEdit's own default: no limit of its own.
constexpr int kNoFieldLimit = 32767;
} // namespace

PhoneNumberValidator::PhoneNumberValidator(QLineEdit* field, int limit)
    : CountingValidator(field), m_limit(limit) {
    field->setMaxLength(kNoFieldLimit);
    field->setValidator(this);
    // textChanged comes after an edit has gone through, so while validate() judges the next one,
    // m_lengthBefore still holds the length from before it.
    connect(field, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_lengthBefore = text.size(); });
}

// Leaves the text in the field as it is; the new limit counts from the next validation.
void PhoneNumberValidator::setLimit(int limit, const QList<Message>& advice) {
    m_limit = limit;
    m_advice = advice;
}

qsizetype PhoneNumberValidator::countedLength(const QString& text) const {
    return withoutPhoneSeparators(text).size();
}

QList<Message> PhoneNumberValidator::limitAdvice() const {
    return QList<Message>{Message("common.phone_separators_not_counted")} + m_advice;
}

QValidator::State PhoneNumberValidator::validate(QString& input, int& position) const {
    const QString kept = withoutPhoneSeparators(input);
    // Both conditions are needed to let a number that is too long shrink. With a limit of 10 and
    // 12 digits in the field, deleting one gives 11, which is over the limit but below 12 and
    // passes; typing a 13th is refused.
    if (kept.size() > m_limit && kept.size() > m_lengthBefore)
        return Invalid;
    // Moves the cursor back by the separators dropped to its left: in "0151 23" with the cursor at
    // 7, the left part shrinks from 7 to 6 characters, so the cursor lands at 6. This has to come
    // before `input` is overwritten, as it measures the text with its separators.
    position -=
        int(input.left(position).size() - withoutPhoneSeparators(input.left(position)).size());
    input = kept;
    return Acceptable;
}
