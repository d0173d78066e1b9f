// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/password_field.h"

#include "gui/controls.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>

// Builds a row of a line edit and a check box and ties the box's state to the edit's echo mode.
// The toggle has no text until setToggleTexts is called.
PasswordField::PasswordField(QWidget* parent, int fieldId, int toggleId)
    : QWidget(parent), m_field(makeTextEdit(this, fieldId)), m_toggle(new QCheckBox(this)) {
    m_toggle->setObjectName(QString::number(toggleId));
    // Has to agree with the unticked state of a new check box, because the handler below runs only
    // when that state changes.
    m_field->setEchoMode(QLineEdit::Password);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_field, 1);
    row->addWidget(m_toggle);
    connect(m_toggle, &QCheckBox::toggled, m_field, [this](bool shown) {
        m_field->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
}

void PasswordField::setToggleTexts(const QString& text, const QString& accessibleName) {
    m_toggle->setText(text);
    m_toggle->setAccessibleName(accessibleName);
}
