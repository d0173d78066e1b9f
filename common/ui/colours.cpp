/*
 * Gives a window the program's palette and a small style sheet on top of it.
 */
#include "common/ui/colours.h"

#include <QPalette>
#include <QWidget>

void applyDialogColours(QWidget* window) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, kDialogBackground);
    palette.setColor(QPalette::WindowText, kStaticText);
    window->setPalette(palette);
    // Makes Qt paint the Window colour itself; a child widget would otherwise stay unfilled.
    window->setAutoFillBackground(true);
    window->setStyleSheet(
        QStringLiteral("QLineEdit[readOnly=\"true\"] { background: transparent; color: white; }"
                       "QGroupBox { color: white; }"));
}
