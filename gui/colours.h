// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QLineEdit;
class QWidget;

// Every window of the program: a blue background with white static texts. Read-only fields
// read like static texts too. Message boxes and the folder browser keep the platform's look.
//
// Colours go through palettes only: a style sheet on a window would make Qt ignore the
// palette's text colour (static texts came out black) and would cascade into every child
// window, the folder browser included.
inline const QColor kDialogBackground(111, 153, 224);
inline const QColor kStaticText(255, 255, 255);
// The frame around the control with the keyboard focus: dark enough to stand out from the blue
// by more than 3:1.
inline const QColor kFocusFrameColour(16, 24, 64);

// Colours `window` and gives it the frame that shows which control has the focus.
void applyDialogColours(QWidget* window);

// Locks or unlocks a field, and gives it the look of its state: white digits on the blue
// background while locked, an ordinary field while it takes typing.
void setFieldLocked(QLineEdit* field, bool locked);
