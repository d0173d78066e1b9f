// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/int_range.h"
#include "common/message.h"
#include "common/ui/dialog_section.h"

#include <QStringList>
#include <functional>

class QComboBox;
class QGridLayout;
class QLineEdit;

// What a section needs of its form, found by the field's key in the form's field table. The
// MMS and the e-mail forms have tables of their own; this is how both dialogs share the
// sections that show the same fields (mode, operator choice, remote hour, pictures per day).
struct FormFields {
    std::function<int*(const char* key)> number; // a list position or a number of the form
    std::function<QString*(const char* key)> text;
    std::function<int(const char* key)> textLimit;
    std::function<IntRange(const char* key)> range;
    // A list's entries in the interface language; the operators are those of the form's
    // country.
    std::function<QStringList(const char* key)> options;
    std::function<QString(const char* key)> label; // in the interface language
};

// A part of an MMS or e-mail dialog: a section that reaches its form's fields by key.
class FormSection : public DialogSection {
    Q_OBJECT
  public:
    struct Context {
        FormFields fields;
        DataExchange& exchange;
        // Reads every field into the form with its checks; false when one refused.
        std::function<bool()> takeValues;
        std::function<void(const Message&)> showMessage;
    };
    FormSection(QWidget* parent, const Context& context);

  protected:
    int& number(const char* key) const { return *m_context.fields.number(key); }
    bool takeValues() const { return m_context.takeValues(); }
    void showValues() const { m_context.exchange.load(); }
    void tell(const Message& message) const { m_context.showMessage(message); }
    IntRange range(const char* key) const { return m_context.fields.range(key); }
    // The list's entries in the interface language, in the form's order.
    QStringList options(const char* key) const { return m_context.fields.options(key); }

    // A list of the field table, with its label when `labelId` is not 0.
    QComboBox* addList(QGridLayout* grid, int row, int column, int labelId, int listId,
                       const char* key);
    // A text field of the field table with its label, bound to its form member with the
    // field's limit.
    QLineEdit* addText(QGridLayout* grid, int row, int labelId, int editId, const char* key);
    // Binds a text field made elsewhere to its form member with the field's limit.
    void bindText(QLineEdit* edit, const char* key);

    // The list's entries in the interface language, the form's selection shown.
    void fillList(int listId, const char* key) const;
    void labelField(int labelId, const char* key) const;

  private:
    Context m_context;
};
