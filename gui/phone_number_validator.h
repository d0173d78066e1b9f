// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/counting_validator.h"

class QLineEdit;

// What a phone field takes: people write numbers as "0151 2345 6789", "0151-2345-6789" or
// "(0151) 2345.6789", and the camera wants the digits alone, so spaces, dashes, dots and
// brackets are dropped as they are typed or pasted (withoutPhoneSeparators, which velltarn's
// keys use too) and do not count against the limit. No edit makes the number longer than the
// limit: the key or the paste is refused, and the field keeps what it had rather than emptying.
// A number that is already longer (the limit shrank with the phone type) may still be
// shortened; Generate names the limit if it is left too long.
class PhoneNumberValidator : public CountingValidator {
    Q_OBJECT
  public:
    // Watches `field`, which it is set on, for the text before each edit. The limit replaces
    // the field's maxLength, which would count the separators of a paste.
    PhoneNumberValidator(QLineEdit* field, int limit);

    // `advice`: what the note about the limit says besides how the field counts, such as the
    // phone type that takes a longer number.
    void setLimit(int limit, const QList<Message>& advice = {});
    State validate(QString& input, int& position) const override;

    int limit() const override { return m_limit; }
    qsizetype countedLength(const QString& text) const override;
    QList<Message> limitAdvice() const override;

  private:
    int m_limit;
    QList<Message> m_advice;
    qsizetype m_lengthBefore = 0;
};
