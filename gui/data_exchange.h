// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/int_range.h"
#include "common/message.h"

#include <QList>
#include <QString>
#include <functional>

class QLineEdit;

// Moves values between a dialog's fields and its value members, in one declared order for the
// whole dialog whichever section owns a field. Reading, a failed check shows its message, puts
// the focus back in that field and stops: the fields after it are not read.
class DataExchange {
  public:
    using Refusal = std::function<void(const Message&)>;
    explicit DataExchange(Refusal refusal) : m_refusal(std::move(refusal)) {}

    void bindInt(QLineEdit* edit, int* value, IntRange range);
    void bindText(QLineEdit* edit, QString* value, int maxLength);
    // The exchange order by control ID; fields not named keep their binding order, after the
    // named ones.
    void setOrder(const QList<int>& ids);

    // While the user is typing, an empty number field is passed over (it is being retyped);
    // a strict walk, as before a file is written, reports it.
    enum class Strictness { WhileTyping, BeforeWriting };
    void load();
    bool save(Strictness strictness);

  private:
    struct Binding {
        QLineEdit* edit;
        int* intValue;
        QString* textValue;
        IntRange range;
        int maxLength;
    };
    bool saveBinding(const Binding& binding, Strictness strictness);
    void refuse(QLineEdit* edit, const Message& message);

    Refusal m_refusal;
    QList<Binding> m_bindings;
};
