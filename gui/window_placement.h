// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Top-level windows open where the desktop or Qt puts them, and a window nearly as tall as the
// screen (a HiDPI laptop at 200%) can be put with its client area at the top edge, its title
// bar above the screen where it cannot be grabbed. These keep the whole frame within the screen's
// available area.

// The client area's top-left for a window of `size` with `frame` around it, moved from `wanted`
// as little as puts the frame within `room`. A window larger than the room keeps its title bar
// and left edge on the screen.
QPoint placedWithin(const QRect& room, const QMargins& frame, const QSize& size,
                    const QPoint& wanted);

// The frame the desktop draws around `window`; before it is drawn, the frame the style would
// draw.
QMargins windowFrame(const QWidget& window);

// Places `window` as it is first shown: centred over the window it belongs to, else on its
// screen, moved as little as keeps its frame within the screen's available area.
void keepWithinScreen(QWidget& window);
