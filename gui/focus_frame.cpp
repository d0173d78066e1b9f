// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/focus_frame.h"

#include "gui/colours.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScrollArea>

namespace {
constexpr int kFrameWidth = 2;
constexpr int kGap = 1; // between the control and the frame, so the frame never hides its edge
// Ties the public kOutset to the widths drawn here: 2 + 1 = 3. Changing one alone stops the build.
static_assert(kFrameWidth + kGap == FocusFrame::kOutset);
} // namespace

FocusFrame::FocusFrame(QWidget* window) : QWidget(window), m_window(window) {
    // The frame's rectangle covers the whole control, so clicks have to pass through it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // The signal is application-wide: `now` may be in another window, or null when the focus
    // leaves the application.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusFrame::follow(QWidget* now) {
    // The old control would otherwise go on calling place() after the focus has left it. The
    // QPointer is null if that control was deleted meanwhile.
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = now && now != m_window && m_window->isAncestorOf(now) ? now : nullptr;
    if (!m_target) {
        hide();
        return;
    }
    if (QWidget* host = hostFor(m_target); host != parentWidget())
        setParent(host);
    m_target->installEventFilter(this);
    place();
}

// Walks up from the target's parent and stops at the innermost scroll area. The fields' widget
// sits in the viewport, which sits in the area, so the area is two parents above it.
QWidget* FocusFrame::hostFor(QWidget* target) const {
    for (QWidget* widget = target->parentWidget(); widget && widget != m_window;
         widget = widget->parentWidget()) {
        const QWidget* viewport = widget->parentWidget();
        const auto* area =
            viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
        if (area && area->widget() == widget)
            return widget;
    }
    return m_window;
}

void FocusFrame::place() {
    const int margin = kFrameWidth + kGap;
    // mapTo() needs the frame's parent to be an ancestor of the target, which hostFor() ensures. A
    // control of 80x24 at (10, 20) gets a frame of 86x30 at (7, 17).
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
    return QWidget::eventFilter(watched, event);
}

void FocusFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFocusFrameColour);
    const QRect outer = rect();
    const QRect inner = outer.adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
    // Clipping away the inner rectangle leaves a ring 2 pixels wide, so the control under the
    // frame stays visible.
    painter.setClipRegion(QRegion(outer).subtracted(QRegion(inner)));
    painter.drawRect(outer);
}
