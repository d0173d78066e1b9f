// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/message.h"

#include <QList>
#include <QValidator>

// A validator that keeps its field's length limit itself, in place of the field's maxLength,
// because it counts the text its own way: Phone No counts no blanks or dashes. TypingLimit asks
// it what the field takes when it tells the user about a key or a paste the field refuses.
class CountingValidator : public QValidator {
    Q_OBJECT
  public:
    using QValidator::QValidator;

    virtual int limit() const = 0;
    // How long `text` is as the limit counts it.
    virtual qsizetype countedLength(const QString& text) const = 0;
    // The sentences the note about the limit adds: how the field counts, what to do for more.
    virtual QList<Message> limitAdvice() const = 0;
};
