// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

class QVariantAnimation;

// A line at the foot of a window that says what just went well, where a message box would make
// the user press OK for good news. It fades a few seconds after it was said. Its line is kept
// when empty, so the window does not change its size when something is said, and a text too
// long for it is shortened in the middle on the screen; screen readers get it whole.
class StatusLine : public QWidget {
    Q_OBJECT
  public:
    explicit StatusLine(QWidget* parent);

    void say(const QString& text);
    void clear();
    // What the line says now; empty once it has faded.
    QString text() const { return m_text; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString m_text;
    qreal m_opacity = 1.0;
    QTimer m_hold;
    QVariantAnimation* m_fade;
};
