// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/colours.h"

#include "gui/focus_frame.h"

#include <QLineEdit>
#include <QPalette>
#include <QWidget>

void applyDialogColours(QWidget* window) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, kDialogBackground);
    palette.setColor(QPalette::WindowText, kStaticText);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    new FocusFrame(window);
}

void setFieldLocked(QLineEdit* field, bool locked) {
    field->setReadOnly(locked);
    if (!locked) {
        // An empty palette resolves nothing of its own: the field takes the ordinary colours
        // of an editable field again.
        field->setPalette(QPalette());
        return;
    }
    QPalette palette = field->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, kDialogBackground);
        palette.setColor(group, QPalette::Text, kStaticText);
    }
    field->setPalette(palette);
}
