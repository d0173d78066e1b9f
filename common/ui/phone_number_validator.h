// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>

class QLineEdit;

// What a phone field takes: people write numbers as "0151 2345 6789", "0151-2345-6789" or
// "(0151) 2345.6789", and the camera wants the digits alone, so spaces, dashes, dots and
// brackets are dropped as they are typed or pasted (withoutPhoneSeparators, which velltarn's
// keys use too). No edit makes the number longer than the limit: the key or the paste is
// refused, and the field keeps what it had rather than emptying. A number that is already
// longer (the limit shrank with the phone type) may still be shortened; Generate names the
// limit if it is left too long.
class PhoneNumberValidator : public QValidator {
    Q_OBJECT
  public:
    // Watches `field`, which it is set on, for the text before each edit.
    PhoneNumberValidator(QLineEdit* field, int limit);

    void setLimit(int limit) { m_limit = limit; }
    State validate(QString& input, int& position) const override;

  private:
    int m_limit;
    qsizetype m_lengthBefore = 0;
};
