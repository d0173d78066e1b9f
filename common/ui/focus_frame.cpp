// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/focus_frame.h"

#include "common/ui/colours.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace {
constexpr int kFrameWidth = 2;
constexpr int kGap = 1; // between the control and the frame, so the frame never hides its edge
} // namespace

FocusFrame::FocusFrame(QWidget* window) : QWidget(window) {
    // The frame lies over the control, so clicks must pass through it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusFrame::follow(QWidget* now) {
    // The old control is let go first, or its moves would keep calling place().
    if (m_target)
        m_target->removeEventFilter(this);
    // Focus on the window itself, in another window or nowhere gives no target, and the frame
    // hides.
    m_target = now && now != parentWidget() && parentWidget()->isAncestorOf(now) ? now : nullptr;
    if (!m_target) {
        hide();
        return;
    }
    m_target->installEventFilter(this);
    place();
}

void FocusFrame::place() {
    const int margin = kFrameWidth + kGap;
    // The control may sit inside nested widgets, so its corner is mapped to the window's
    // coordinates. With a margin of 3, a 100x24 control at (10, 20) gets a 106x30 frame at (7,
    // 17).
    const QRect area(m_target->mapTo(parentWidget(), QPoint(0, 0)), m_target->size());
    setGeometry(area.adjusted(-margin, -margin, margin, margin));
    setVisible(m_target->isVisible());
    raise();
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        place();
        break;
    default:
        break;
    }
    // The base class does not consume the event, so the control still handles it.
    return QWidget::eventFilter(watched, event);
}

void FocusFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFocusFrameColour);
    const QRect outer = rect();
    const QRect inner = outer.adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
    // Clipping out the inner rectangle leaves just the ring to paint.
    painter.setClipRegion(QRegion(outer).subtracted(QRegion(inner)));
    painter.drawRect(outer);
}
