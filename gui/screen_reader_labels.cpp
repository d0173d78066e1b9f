// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/screen_reader_labels.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {
constexpr auto kHiddenLabel = "screenReaderLabel";

// The label beside `field` that points at it; with `hidden`, only one of ours.
QLabel* labelOf(const QWidget* field, bool hidden) {
    for (QLabel* label : field->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == field && label->property(kHiddenLabel).toBool() == hidden)
            return label;
    }
    return nullptr;
}

void labelField(QWidget* field) {
    const QString name = field->accessibleName();
    if (name.isEmpty() || labelOf(field, false))
        return;
    QLabel* label = labelOf(field, true);
    if (!label) {
        label = new QLabel(field->parentWidget());
        label->setProperty(kHiddenLabel, true);
        label->setTextFormat(Qt::PlainText);
        label->setBuddy(field);
        label->hide();
    }
    label->setText(name);
}
} // namespace

void labelFieldsForScreenReaders(QWidget* window) {
    for (QComboBox* list : window->findChildren<QComboBox*>())
        labelField(list);
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        // The text part of an editable list or a spin box is named by its owner.
        if (!qobject_cast<QComboBox*>(field->parentWidget()) &&
            !qobject_cast<QAbstractSpinBox*>(field->parentWidget()))
            labelField(field);
    }
}
