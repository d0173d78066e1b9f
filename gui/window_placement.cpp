// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/window_placement.h"

#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace {
// Places a window as it is first shown, before the desktop maps it: centred over the window it
// belongs to, else on its screen, and within the screen's available area.
class ScreenKeeper : public QObject {
  public:
    // The window is the parent, so Qt deletes this filter with it and m_window stays valid for as
    // long as the filter lives.
    explicit ScreenKeeper(QWidget& window) : QObject(&window), m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt sends a show event each time the window is shown again, so m_placed limits the
        // placing to the first one; without it a window the user had moved would jump back.
        if (watched == &m_window && event->type() == QEvent::Show && !m_placed) {
            m_placed = true;
            place();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void place() {
        const QScreen* screen = m_window.screen();
        if (!screen)
            return;
        const QRect room = screen->availableGeometry();
        const QMargins frame = windowFrame(m_window);
        const QSize size = m_window.size();
        const QWidget* owner =
            m_window.parentWidget() ? m_window.parentWidget()->window() : nullptr;
        const QRect over = owner ? owner->frameGeometry() : room;
        const QSize whole = size.grownBy(frame);
        // Centres the whole frame, then steps in to the client area, which is what setGeometry
        // takes. Around a centre of (960, 540), a 400x300 window with a frame of 2 at the sides
        // and bottom and 32 at the top is 404x334 whole, so its frame starts at (758, 373) and its
        // client area at (760, 405).
        const QPoint centred = over.center() - QPoint(whole.width() / 2, whole.height() / 2) +
                               QPoint(frame.left(), frame.top());
        m_window.setGeometry(QRect(placedWithin(room, frame, size, centred), size));
    }

    QWidget& m_window;
    bool m_placed = false;
};

int placedAlong(int wanted, int roomStart, int roomEnd, int before, int length, int after) {
    const int last = roomEnd - after - length;
    // The start bound is applied last and so wins when the window is too long: in a room of 0 to
    // 1000 with 30 before, 1100 long and 2 after, `last` is -132 and the result is 30.
    return std::max(roomStart + before, std::min(wanted, last));
}
} // namespace

QPoint placedWithin(const QRect& room, const QMargins& frame, const QSize& size,
                    const QPoint& wanted) {
    // QRect::right() is x + width - 1, so the edge just past the room is worked out here; `last`
    // would otherwise be one pixel short.
    const int roomRight = room.x() + room.width();
    const int roomBottom = room.y() + room.height();
    return {
        placedAlong(wanted.x(), room.x(), roomRight, frame.left(), size.width(), frame.right()),
        placedAlong(wanted.y(), room.y(), roomBottom, frame.top(), size.height(), frame.bottom())};
}

QMargins windowFrame(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    // Equal rectangles mean that no frame is known yet, so the style's measures are used below.
    if (frame != client)
        return {client.left() - frame.left(), client.top() - frame.top(),
                frame.right() - client.right(), frame.bottom() - client.bottom()};
    const int border = window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return {border, titleBar + border, border, border};
}

void keepWithinScreen(QWidget& window) {
    window.installEventFilter(new ScreenKeeper(window));
}
