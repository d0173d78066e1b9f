// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/field_controls.h"

#include "common/text_table.h"
#include "gui/colours.h"
#include "gui/controls.h"
#include "gui/data_exchange.h"
#include "gui/password_field.h"
#include "gui/phone_number_validator.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {
// Binds a text field to the row's member with the row's limit, which it also takes as its own.
void bindFieldText(QLineEdit* edit, const FieldBinding& field, DataExchange& exchange) {
    tagField(edit, field.key);
    edit->setMaxLength(field.limit);
    // A row whose limit follows the form passes 0 here, but the setMaxLength() above still holds
    // typing to the limit the binding had when it was made.
    exchange.bindText(edit, field.text, field.limitFollowsForm ? 0 : field.limit);
}
} // namespace

void setFieldTexts(FieldBinding& binding, const char* label, const char* nameKey, int language) {
    const auto text = [language](const char* key) {
        return localText(QString::fromLatin1(key), language);
    };
    // A null `label` leaves binding.label as it was, which is empty in a fresh binding.
    if (label)
        binding.label = text(label);
    // Runs after the label is set, because without a `nameKey` the name is a copy of that label.
    binding.name = nameKey ? text(nameKey) : binding.label;
}

// The list comes back tagged but empty and unbound. fillFieldList() puts in the entries and the
// selection.
QComboBox* makeFieldList(QWidget* parent, int id, const FieldBinding& field) {
    QComboBox* list = makeCombo(parent, id);
    tagField(list, field.key);
    return list;
}

QLineEdit* makeFieldText(QWidget* parent, int id, const FieldBinding& field,
                         DataExchange& exchange) {
    QLineEdit* edit = makeTextEdit(parent, id);
    bindFieldText(edit, field, exchange);
    if (field.phoneNumber)
        new PhoneNumberValidator(edit, field.limit);
    return edit;
}

PasswordField* makeFieldPassword(QWidget* parent, int id, int toggleId, const FieldBinding& field,
                                 DataExchange& exchange) {
    auto* password = new PasswordField(parent, id, toggleId);
    // The tag and the binding go on the line edit inside, so fieldControls() finds that edit for
    // the row's key.
    bindFieldText(password->field(), field, exchange);
    return password;
}

QLineEdit* makeFieldNumber(QWidget* parent, int id, int digits, const FieldBinding& field,
                           DataExchange& exchange) {
    QLineEdit* edit = makeNumberEdit(parent, id, digits);
    tagField(edit, field.key);
    // `digits` caps how much can be typed and `range` what the number may be. They are separate
    // limits: two digits allow 99 even where the range ends at 23.
    exchange.bindInt(edit, field.number, field.range);
    return edit;
}

QLineEdit* makeFieldDigits(QWidget* parent, int id, const FieldBinding& field) {
    QLineEdit* edit = makeNumberEdit(parent, id, field.limit);
    tagField(edit, field.key);
    return edit;
}

QList<QWidget*> fieldControls(const QWidget* window, const char* key) {
    QList<QWidget*> found;
    const QString wanted = QString::fromLatin1(key);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // An untagged control has no such property and gives an empty string here, so it matches
        // only an empty key.
        if (control->property(kFieldKeyProperty).toString() == wanted)
            found.append(control);
    }
    return found;
}

// The control's run-time type decides. Whatever is not a line edit is disabled, which also takes
// it out of the Tab order.
void lockField(QWidget* control, bool locked) {
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        setFieldLocked(edit, locked);
    else
        control->setEnabled(!locked);
}

void labelField(QLabel* label, const FieldBinding& field) {
    setLabelText(label, field.label);
}

void nameField(QWidget* control, const FieldBinding& field) {
    control->setAccessibleName(field.name);
}

void namePart(QWidget* control, const QString& whole, const QString& part) {
    control->setAccessibleName(whole + QStringLiteral(": ") + part);
}

void fillFieldList(QComboBox* list, const FieldBinding& field) {
    // Needs a binding with both `number` and `options` set. bindingOf() leaves `options` empty,
    // and calling an empty std::function throws. The entries are asked for anew on each call, so a
    // list that depends on another field has to be filled again when that field changes.
    setComboItems(list, field.options(), *field.number);
}
