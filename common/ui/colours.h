#pragma once

#include <QColor>

class QWidget;

// Every window of the program: a blue background with white static texts. Read-only fields
// read like static texts too.
inline const QColor kDialogBackground(111, 153, 224);
inline const QColor kStaticText(255, 255, 255);

void applyDialogColours(QWidget* window);
