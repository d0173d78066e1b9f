#pragma once

#include <QList>
#include <QWidget>

// The row of buttons at the foot of a settings dialog (Generate, Default, Exit). The first is
// the dialog's default button.
class ButtonRow : public QWidget {
    Q_OBJECT
  public:
    struct Button {
        int id;
        const char* textKey;
    };
    ButtonRow(QWidget* parent, const QList<Button>& buttons);

    void fillTexts();

  private:
    QList<Button> m_buttons;
};
