// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

// A frame around the control that has the keyboard focus. The platform's own focus marks are
// drawn in the selection colour, which on the blue windows hardly shows, so a keyboard user
// could not tell which button Enter or Space would press. The frame is drawn just outside the
// control, in a colour that stands out from the blue.
class FocusFrame : public QWidget {
    Q_OBJECT
  public:
    // Follows the focus among the controls of `window`; `window` owns the frame.
    explicit FocusFrame(QWidget* window);

    // How far the frame reaches outside its control.
    static constexpr int kOutset = 3;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void follow(QWidget* now);
    void place();
    // Where the frame is drawn for `target`: inside the scrolling fields that hold it, so that
    // it scrolls with its control and is cut where the control is; else on the window.
    QWidget* hostFor(QWidget* target) const;

    QWidget* m_window;
    QPointer<QWidget> m_target;
};
