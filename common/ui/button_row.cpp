/*
 * Builds a horizontal row of push buttons from a list of IDs and text keys; fillTexts later finds
 * each button by its ID, written as its object name, to set the caption.
 */
#include "common/ui/button_row.h"

#include "common/ui/controls.h"

#include <QHBoxLayout>
#include <QPushButton>

ButtonRow::ButtonRow(QWidget* parent, const QList<Button>& buttons)
    : QWidget(parent), m_buttons(buttons) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (qsizetype index = 0; index < buttons.size(); ++index) {
        QPushButton* pushButton = makeButton(this, buttons.at(index).id);
        pushButton->setDefault(index == 0);
        row->addWidget(pushButton);
    }
}

void ButtonRow::fillTexts() {
    for (const Button& button : std::as_const(m_buttons))
        findChild<QPushButton*>(QString::number(button.id))->setText(uiText(button.textKey));
}
