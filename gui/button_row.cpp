// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/button_row.h"

#include "gui/access_keys.h"
#include "gui/controls.h"

#include <QHBoxLayout>
#include <QPushButton>

// Builds a horizontal row of buttons from ids and text keys, and finds each one again by the
// objectName that makeButton derives from its id. The buttons start without text, so fillTexts has
// to run after construction.
ButtonRow::ButtonRow(QWidget* parent, const QList<Button>& buttons)
    : QWidget(parent), m_buttons(buttons) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    markCommandRow(this);
    for (qsizetype index = 0; index < buttons.size(); ++index) {
        QPushButton* pushButton = makeButton(this, buttons.at(index).id);
        pushButton->setDefault(index == 0);
        row->addWidget(pushButton);
    }
}

void ButtonRow::insertBefore(int buttonId, QWidget* widget) {
    auto* next = findChild<QPushButton*>(QString::number(buttonId));
    auto* row = static_cast<QHBoxLayout*>(layout());
    const int position = row->indexOf(next);
    row->insertWidget(position, widget);
    // In a row A, B, putting `widget` before B gives position 1 and the Tab order A, widget, B.
    if (position > 0)
        setTabOrder(row->itemAt(position - 1)->widget(), widget);
    setTabOrder(widget, next);
}

void ButtonRow::fillTexts() {
    // A widget added by insertBefore is not in m_buttons, so its text is not set here.
    for (const Button& button : std::as_const(m_buttons))
        findChild<QPushButton*>(QString::number(button.id))->setText(uiText(this, button.textKey));
}
