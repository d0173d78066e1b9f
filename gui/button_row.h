// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QWidget>

// The row of buttons at the foot of a settings dialog (Generate, Default, Load, Exit). The first
// is the dialog's default button.
class ButtonRow : public QWidget {
    Q_OBJECT
  public:
    struct Button {
        int id;
        const char* textKey;
    };
    ButtonRow(QWidget* parent, const QList<Button>& buttons);

    // Puts `widget` (a button of its own kind) just before the button `buttonId`, in the row and
    // in the Tab order.
    void insertBefore(int buttonId, QWidget* widget);

    void fillTexts();

  private:
    QList<Button> m_buttons;
};
