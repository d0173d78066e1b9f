// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/form_section.h"

#include "gui/controls.h"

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
                                const FieldBinding& field) {
    QComboBox* list = makeFieldList(this, listId, field);
    if (labelId != 0) {
        QLabel* label = makeLabel(this, labelId);
        label->setBuddy(list);
        grid->addWidget(label, row, column);
    }
    grid->addWidget(list, row, column + 1);
    return list;
}

QLineEdit* FormSection::addText(QGridLayout* grid, int row, int labelId, int editId,
                                const FieldBinding& field) {
    QLabel* label = makeLabel(this, labelId);
    QLineEdit* edit = makeFieldText(this, editId, field, exchange());
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1, 1, 2);
    return edit;
}
