// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/form_section.h"

#include "common/ui/controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

// Builds a section's controls from field keys: each one is tagged with its key, and its limit,
// entries or label is looked up through the context's functions. The add functions create the
// controls; fillList and labelField find them again by id, so they must run after the control
// exists.
FormSection::FormSection(QWidget* parent, const Context& context)
    : DialogSection(parent, context.exchange), m_context(context) {}

QComboBox* FormSection::addList(QGridLayout* grid, int row, int column, int labelId, int listId,
                                const char* key) {
    QComboBox* list = makeCombo(this, listId);
    tagField(list, key);
    if (labelId != 0) {
        QLabel* label = makeLabel(this, labelId);
        label->setBuddy(list);
        grid->addWidget(label, row, column);
    }
    // The list takes the column after `column` even without a label, so two lists on a row need
    // starting columns two apart.
    grid->addWidget(list, row, column + 1);
    return list;
}

QLineEdit* FormSection::addText(QGridLayout* grid, int row, int labelId, int editId,
                                const char* key) {
    QLabel* label = makeLabel(this, labelId);
    QLineEdit* edit = makeTextEdit(this, editId);
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1, 1, 2);
    bindText(edit, key);
    return edit;
}

void FormSection::bindText(QLineEdit* edit, const char* key) {
    tagField(edit, key);
    // The limit is read once, at binding; if it depends on the form, a later change of the form
    // does not reach this field.
    const int limit = m_context.fields.textLimit(key);
    edit->setMaxLength(limit);
    m_context.exchange.bindText(edit, m_context.fields.text(key), limit);
}

void FormSection::fillList(int listId, const char* key) const {
    setComboItems(control<QComboBox>(listId), m_context.fields.options(key), number(key));
}

void FormSection::labelField(int labelId, const char* key) const {
    setLabelText(control<QLabel>(labelId), m_context.fields.label(key));
}
