// SPDX-License-Identifier: GPL-3.0-or-later
#include "smtp/ui/text_group_section.h"

#include "gui/colours.h"
#include "gui/controls.h"
#include "gui/password_field.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// Builds one titled group box from a list of rows and keeps two lists for later calls: every line
// edit, and the password widgets among them. User edits in each row go to takeValues(). Texts are
// left to fillTexts(), which finds the widgets again by the IDs in the rows, and setLocked() works
// on the same line edits.
TextGroupSection::TextGroupSection(QWidget* parent, const Context& context, int groupId,
                                   const char* title, const QList<Row>& rows)
    : FormSection(parent, context), m_groupId(groupId), m_title(title), m_rows(rows) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(this);
    group->setObjectName(QString::number(groupId));
    outer->addWidget(group);
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);
    for (const Row& row : rows) {
        // A fresh QGridLayout already counts one row, so the first field lands in row 1 and row 0
        // stays empty.
        const int line = grid->rowCount();
        if (row.showToggle == 0) {
            m_edits.append(addText(grid, line, row.label, row.edit, row.field));
            continue;
        }
        QLabel* label = makeLabel(this, row.label);
        PasswordField* password =
            makeFieldPassword(this, row.edit, row.showToggle, row.field, exchange());
        label->setBuddy(password->field());
        grid->addWidget(label, line, 0);
        grid->addWidget(password, line, 1, 1, 2);
        m_edits.append(password->field());
        m_passwords.append(password);
    }
    // textEdited fires for typing but not for setText(), so filling the fields from code does not
    // run takeValues(). Password rows are wired here too, as their inner line edit is in m_edits.
    for (QLineEdit* edit : std::as_const(m_edits))
        connect(edit, &QLineEdit::textEdited, this, [this] { takeValues(); });
}

void TextGroupSection::fillTexts() {
    const QString title = uiText(this, m_title);
    control<QGroupBox>(m_groupId)->setTitle(title);
    // The GPRS and the sender password both read "Password": the group in the names of the
    // fields and of their Show toggles tells them apart to a screen reader.
    for (const Row& row : std::as_const(m_rows)) {
        // Has to come before the accessible name, which is read back from this label: "Password"
        // in a group titled "GPRS" becomes "Password (GPRS)".
        labelField(control<QLabel>(row.label), row.field);
        control<QLineEdit>(row.edit)->setAccessibleName(
            QStringLiteral("%1 (%2)").arg(control<QLabel>(row.label)->text(), title));
    }
    for (PasswordField* password : std::as_const(m_passwords))
        password->setToggleTexts(
            uiText(this, "mms.show_password"),
            QStringLiteral("%1 (%2)").arg(uiText(this, "mms.show_password_name"), title));
}

// Reaches the password rows as well, through their inner line edits.
void TextGroupSection::setLocked(bool locked) {
    for (QLineEdit* edit : std::as_const(m_edits))
        setFieldLocked(edit, locked);
}
