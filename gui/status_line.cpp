// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/status_line.h"

#include <QAccessible>
#include <QPainter>
#include <QVariantAnimation>

namespace {
// Long enough to read a path twice; the fade itself tells the eye that the line is going.
constexpr int kHoldMilliseconds = 6000;
constexpr int kFadeMilliseconds = 800;
} // namespace

StatusLine::StatusLine(QWidget* parent) : QWidget(parent), m_fade(new QVariantAnimation(this)) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(fontMetrics().height());
    m_hold.setSingleShot(true);
    m_hold.setInterval(kHoldMilliseconds);
    m_fade->setDuration(kFadeMilliseconds);
    m_fade->setStartValue(1.0);
    m_fade->setEndValue(0.0);
    connect(&m_hold, &QTimer::timeout, m_fade, [this] { m_fade->start(); });
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_opacity = value.toReal();
        update();
    });
    connect(m_fade, &QVariantAnimation::finished, this, &StatusLine::clear);
}

void StatusLine::say(const QString& text) {
    m_fade->stop();
    m_opacity = 1.0;
    m_text = text;
    setAccessibleName(text);
    setToolTip(text);
    update();
    // A screen reader is told, as it would be of a message box, without the user moving there.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    m_hold.start();
}

void StatusLine::clear() {
    m_hold.stop();
    m_fade->stop();
    m_text.clear();
    setAccessibleName(QString());
    setToolTip(QString());
    update();
}

QSize StatusLine::sizeHint() const {
    return {0, fontMetrics().height()};
}

void StatusLine::paintEvent(QPaintEvent*) {
    if (m_text.isEmpty())
        return;
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(m_text, Qt::ElideMiddle, width()));
}
