// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;

// A password field that hides what is typed, with a check box beside it that shows the text
// for as long as it is ticked: someone looking over the shoulder of the user at a laptop in
// the field should not read the password, and the user can still check what was typed.
class PasswordField : public QWidget {
    Q_OBJECT
  public:
    PasswordField(QWidget* parent, int fieldId, int toggleId);

    QLineEdit* field() const { return m_field; }
    QCheckBox* toggle() const { return m_toggle; }
    // The toggle's text and its name for screen readers.
    void setToggleTexts(const QString& text, const QString& accessibleName);

  private:
    QLineEdit* m_field;
    QCheckBox* m_toggle;
};
