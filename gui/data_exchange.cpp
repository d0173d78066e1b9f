// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/data_exchange.h"

#include <QLineEdit>
#include <algorithm>

// Keeps a list of bindings between line edits and the variables behind them, and walks it to copy
// values either way. Each binding has either intValue or textValue set and the other null, which
// decides how it is converted. The pointers are not owned, so fields and variables must outlive
// their use here. As save stops at the first refusal, setOrder, called after the binding calls,
// decides which error is shown first.
void DataExchange::bindInt(QLineEdit* edit, int* value, IntRange range) {
    m_bindings.append({edit, value, nullptr, range, 0});
}

void DataExchange::bindText(QLineEdit* edit, QString* value, int maxLength) {
    m_bindings.append({edit, nullptr, value, {0, 0}, maxLength});
}

void DataExchange::setOrder(const QList<int>& ids) {
    const auto position = [&ids](const Binding& binding) {
        const qsizetype index = ids.indexOf(binding.edit->objectName().toInt());
        // With ids {5, 7}, field 7 sorts at 1 and an unnamed field at 2, behind both.
        return index < 0 ? ids.size() : index;
    };
    std::stable_sort(m_bindings.begin(), m_bindings.end(),
                     [&](const Binding& left, const Binding& right) {
                         return position(left) < position(right);
                     });
}

void DataExchange::load() {
    for (const Binding& binding : std::as_const(m_bindings)) {
        const QString shown =
            binding.intValue ? QString::number(*binding.intValue) : *binding.textValue;
        // Setting equal text again would still move the cursor and drop the undo history.
        if (binding.edit->text() != shown)
            binding.edit->setText(shown);
    }
}

bool DataExchange::save(Strictness strictness) {
    for (const Binding& binding : std::as_const(m_bindings)) {
        // Fields read before a refusal have already stored their new values; nothing is rolled
        // back.
        if (!saveBinding(binding, strictness))
            return false;
    }
    return true;
}

bool DataExchange::saveBinding(const Binding& binding, Strictness strictness) {
    const QString entered = binding.edit->text().trimmed();
    if (binding.textValue) {
        if (binding.maxLength > 0 && entered.size() > binding.maxLength) {
            refuse(binding.edit, Message("common.too_many_characters", binding.maxLength));
            return false;
        }
        *binding.textValue = binding.edit->text();
        return true;
    }
    if (entered.isEmpty() && strictness == Strictness::WhileTyping)
        return true;
    bool isNumber = false;
    // toInt also fails on overflow, so 99999999999 is reported as not an integer and the old value
    // stays.
    const int number = entered.toInt(&isNumber);
    if (!isNumber) {
        refuse(binding.edit, Message("common.not_an_integer"));
        return false;
    }
    // The value read stays in the member even when it is out of range: the field rules that
    // run after an exchange look at it.
    *binding.intValue = number;
    if (number < binding.range.min || number > binding.range.max) {
        refuse(binding.edit, rangeMessage(binding.range.min, binding.range.max));
        return false;
    }
    return true;
}

void DataExchange::refuse(QLineEdit* edit, const Message& message) {
    m_refusal(message);
    edit->setFocus();
    edit->selectAll();
}
