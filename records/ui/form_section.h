// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/message.h"
#include "gui/dialog_section.h"
#include "gui/field_controls.h"

#include <functional>

class QComboBox;
class QGridLayout;
class QLineEdit;

// A part of an MMS or e-mail dialog. The dialog binds the rows of its form's field table that a
// section shows and hands the bindings to it; this is how both dialogs share the sections that
// show the same fields (mode, operator choice, remote hour, pictures per day).
class FormSection : public DialogSection {
    Q_OBJECT
  public:
    struct Context {
        DataExchange& exchange;
        // Reads every field into the form with its checks; false when one refused.
        std::function<bool()> takeValues;
        std::function<void(const Message&)> showMessage;
    };
    FormSection(QWidget* parent, const Context& context);

  protected:
    bool takeValues() const { return m_context.takeValues(); }
    void showValues() const { m_context.exchange.load(); }
    void tell(const Message& message) const { m_context.showMessage(message); }

    // The row's list, with its label when `labelId` is not 0.
    QComboBox* addList(QGridLayout* grid, int row, int column, int labelId, int listId,
                       const FieldBinding& field);
    // The row's text field with its label.
    QLineEdit* addText(QGridLayout* grid, int row, int labelId, int editId,
                       const FieldBinding& field);

  private:
    Context m_context;
};
