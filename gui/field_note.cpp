// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/field_note.h"

#include <QEvent>
#include <QLineEdit>
#include <QScreen>
#include <QToolTip>

namespace {
// Long enough to read three short lines.
constexpr int kShownMilliseconds = 8000;
constexpr int kGap = 2;
} // namespace

FieldNote::FieldNote(QLineEdit* field) : QLabel(field, Qt::ToolTip), m_field(field) {
    // Plain text keeps characters such as "<" in a note from being read as markup.
    setTextFormat(Qt::PlainText);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(3);
    m_timer.setSingleShot(true);
    m_timer.setInterval(kShownMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &FieldNote::dismiss);
    field->installEventFilter(this);
    // The window is looked up once, so the field must already stand in its dialog when the note is
    // made.
    field->window()->installEventFilter(this);
}

void FieldNote::showNote(const QStringList& lines, const QString& description) {
    // Only a hidden note saves the field's own description. With "A" on the field and notes "B"
    // then "C" shown in a row, saving again would keep "B", and dismiss() would not bring "A"
    // back.
    if (!isVisible())
        m_description = m_field->accessibleDescription();
    m_field->setAccessibleDescription(description);
    setText(lines.join(QLatin1Char('\n')));
    // place() works with the note's width and height, so the size must fit the new text first.
    adjustSize();
    place();
    show();
    m_timer.start();
}

void FieldNote::dismiss() {
    m_timer.stop();
    // With no note showing, m_description may be empty or out of date and must not reach the
    // field.
    if (!isVisible())
        return;
    hide();
    m_field->setAccessibleDescription(m_description);
}

void FieldNote::place() {
    QPoint corner = m_field->mapToGlobal(QPoint(0, m_field->height() + kGap));
    if (const QScreen* screen = m_field->screen()) {
        const QRect room = screen->availableGeometry();
        if (corner.x() + width() > room.right())
            corner.setX(qMax(room.left(), room.right() - width()));
        // Above the field where the screen ends below it.
        if (corner.y() + height() > room.bottom())
            corner.setY(m_field->mapToGlobal(QPoint(0, 0)).y() - height() - kGap);
    }
    move(corner);
}

bool FieldNote::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool fieldLeft = watched == m_field && type == QEvent::FocusOut;
    const bool windowGone =
        watched == m_field->window() && (type == QEvent::Move || type == QEvent::Hide);
    if (fieldLeft || windowGone)
        dismiss();
    // The note only watches; the field and the window still get their events.
    return false;
}
