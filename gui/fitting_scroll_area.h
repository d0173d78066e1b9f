// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>

// The fields of a settings dialog, as large as they are designed when the screen has room for
// the whole dialog, and scrolling when it has not: at 2x scale on a 1280x1024 screen the camera
// dialog is taller than the screen, and a fixed-size window would leave the folder row off it.
// The control that takes the keyboard focus is scrolled into view.
//
// The dialog's other rows (the buttons) are laid out below it in the dialog's own layout, so
// they stay on the screen whatever is scrolled.
class FittingScrollArea : public QScrollArea {
    Q_OBJECT
  public:
    // Shows `fields`, which it takes over, inside `dialog`.
    FittingScrollArea(QWidget* fields, QWidget* dialog);

    // The fields' own size, cut to what the screen leaves besides the dialog's other rows and
    // its title bar, with room for the scroll bar that then appears.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // What the dialog needs besides this area: its margins, its other rows and the window
    // frame the desktop draws around it.
    QSize spaceAround() const;
};
