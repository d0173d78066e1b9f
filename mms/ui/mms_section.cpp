#include "mms/ui/mms_section.h"

#include "app/session.h"
#include "common/ui/controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

const MmsField& mmsField(const char* key) {
    for (const MmsField& field : mmsFields()) {
        if (qstrcmp(field.key, key) == 0)
            return field;
    }
    qFatal("no MMS field %s", key);
}

MmsSection::MmsSection(QWidget* parent, const Context& context)
    : QWidget(parent), m_context(context) {}

QComboBox* MmsSection::addList(QGridLayout* grid, int row, int column, int labelId, int listId,
                               const char* key) {
    QComboBox* list = makeCombo(this, listId);
    tagField(list, key);
    if (labelId != 0) {
        QLabel* label = makeLabel(this, labelId);
        label->setBuddy(list);
        grid->addWidget(label, row, column);
    }
    grid->addWidget(list, row, column + 1);
    return list;
}

QLineEdit* MmsSection::addText(QGridLayout* grid, int row, int labelId, int editId,
                               const char* key) {
    QLabel* label = makeLabel(this, labelId);
    QLineEdit* edit = makeTextEdit(this, editId);
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1, 1, 2);
    bindText(edit, key);
    return edit;
}

void MmsSection::bindText(QLineEdit* edit, const char* key) {
    const MmsField& field = mmsField(key);
    tagField(edit, key);
    const int limit = field.textLimit(layout(), form());
    edit->setMaxLength(limit);
    m_context.exchange.bindText(edit, &(form().*field.text), limit);
}

void MmsSection::fillList(int listId, const char* key) const {
    const MmsField& field = mmsField(key);
    setComboItems(control<QComboBox>(listId),
                  mmsFieldOptions(field, layout(), session().language, form().country),
                  form().*field.number);
}

void MmsSection::labelField(int labelId, const char* key) const {
    setLabelText(control<QLabel>(labelId), uiText(mmsFieldLabel(mmsField(key), layout())));
}
