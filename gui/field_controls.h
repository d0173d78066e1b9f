// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/field_row.h"
#include "common/int_range.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class DataExchange;
class PasswordField;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// One field of a dialog's form as its control reaches it, made once from the field's row of the
// form's table. With it the control of any row is built, bound, labelled, locked and named for
// screen readers here, whatever the form; the sections only place the controls.
struct FieldBinding {
    const char* key = nullptr; // the row's key, which the control is tagged with
    int* number = nullptr;     // a list position or a number of the form
    QString* text = nullptr;   // a text of the form
    IntRange range{0, 0};      // a number's
    int limit = 0;             // a text's typing limit; a code's digits
    // The limit follows another field (Phone No's the phone type): the row's check says when
    // the text is too long, not the data exchange.
    bool limitFollowsForm = false;
    // The text is a phone number, which people write with blanks, dashes, dots and brackets.
    bool phoneNumber = false;
    QString label; // in the interface language; empty where the row has none
    // The control's name for screen readers where no label of its own names it: the row's name
    // key where it has one (a list in another field's cell, a list without a label), else its
    // label.
    QString name;
    // A list's entries in the interface language, for the form as it stands (the operators of
    // its country).
    std::function<QStringList()> options;
};

// The binding of `row` to `form`; the caller adds the texts, which each form finds its own way.
template <typename Form, typename Layout>
FieldBinding bindingOf(const FieldRow<Form, Layout>& row, const Layout& layout, Form& form) {
    FieldBinding binding;
    binding.key = row.key;
    if (row.number)
        binding.number = &(form.*row.number);
    if (row.text)
        binding.text = &(form.*row.text);
    binding.range = row.range;
    binding.limit = row.textLimit(layout, form);
    binding.limitFollowsForm = row.has(FieldFlag::LimitFollowsForm);
    binding.phoneNumber = row.isPhoneNumber(layout);
    return binding;
}

// Gives `binding` the row's label and screen-reader name in `language`; `label` is nullptr where
// the row has none.
void setFieldTexts(FieldBinding& binding, const char* label, const char* nameKey, int language);

// Part `index` of a time or an angle row (an hour, the degrees) as a number of its own.
template <typename Form, typename Layout>
FieldBinding partBindingOf(const FieldRow<Form, Layout>& row, size_t index, Form& form) {
    FieldBinding binding;
    binding.key = row.key;
    binding.number = &(form.*row.parts[index]);
    binding.range = row.partRange(index);
    return binding;
}

// The row's list.
QComboBox* makeFieldList(QWidget* parent, int id, const FieldBinding& field);
// The row's text field, bound to its form member with the row's limit. A phone number's field
// drops the separators as they are typed and keeps the number within the limit
// (PhoneNumberValidator, a child of the field).
QLineEdit* makeFieldText(QWidget* parent, int id, const FieldBinding& field,
                         DataExchange& exchange);
// The row's password field with its Show toggle `toggleId`, bound like a text.
PasswordField* makeFieldPassword(QWidget* parent, int id, int toggleId, const FieldBinding& field,
                                 DataExchange& exchange);
// The row's number field of up to `digits` digits, bound to its form member with its range.
QLineEdit* makeFieldNumber(QWidget* parent, int id, int digits, const FieldBinding& field,
                           DataExchange& exchange);
// The row's code of at most its limit of digits, outside the data exchange: the section shows
// and reads it itself.
QLineEdit* makeFieldDigits(QWidget* parent, int id, const FieldBinding& field);

// The controls of `window` tagged with the row `key`, in the order they were made.
QList<QWidget*> fieldControls(const QWidget* window, const char* key);
// A locked text or number field is read-only and looks it, and keeps its value, which is still
// written; a locked list takes no choice.
void lockField(QWidget* control, bool locked);

// The row's label on `label`, which names the label's field for screen readers as well.
void labelField(QLabel* label, const FieldBinding& field);
// Names the control for screen readers by the row's name.
void nameField(QWidget* control, const FieldBinding& field);
// Names one control of several that hold a row ("Longitude: Degree").
void namePart(QWidget* control, const QString& whole, const QString& part);
// The list's entries, the form's selection shown.
void fillFieldList(QComboBox* list, const FieldBinding& field);
