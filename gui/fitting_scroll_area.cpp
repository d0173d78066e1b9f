// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/fitting_scroll_area.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

FittingScrollArea::FittingScrollArea(QWidget* fields, QWidget* dialog) : QScrollArea(dialog) {
    setFrameShape(QFrame::NoFrame);
    // The keyboard moves through the fields, which scroll into view; the area itself is no stop
    // of Tab, and the first field has the focus when the dialog opens, as before.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The dialog's colours show through, as they did before the fields could scroll.
    viewport()->setAutoFillBackground(false);
    fields->setAutoFillBackground(false);
    setWidget(fields);
    // A field that shows or hides changes the fields' size; the dialog follows it.
    fields->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && widget() && widget()->isAncestorOf(now))
            ensureWidgetVisible(now);
    });
}

QSize FittingScrollArea::spaceAround() const {
    const QWidget* dialog = parentWidget();
    const QLayout* layout = dialog->layout();
    QSize around;
    if (layout) {
        const QMargins margins = layout->contentsMargins();
        around = QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
        for (int index = 0; index < layout->count(); ++index) {
            QLayoutItem* item = layout->itemAt(index);
            if (item->widget() == this)
                continue;
            around.rheight() += item->sizeHint().height() + layout->spacing();
        }
    }
    // The title bar and borders: as the desktop draws them once the window is shown, else as
    // the style would draw them.
    const QSize frame = dialog->frameGeometry().size() - dialog->geometry().size();
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int border = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    around += QSize(std::max(frame.width(), border), std::max(frame.height(), titleBar + border));
    return around;
}

QSize FittingScrollArea::sizeHint() const {
    if (!widget())
        return QScrollArea::sizeHint();
    const QSize fields = widget()->sizeHint();
    const QScreen* screen = this->screen();
    if (!screen)
        return fields;
    const QSize room = screen->availableGeometry().size() - spaceAround();
    QSize size = fields;
    if (fields.height() > room.height()) {
        size.setHeight(room.height());
        size.rwidth() += verticalScrollBar()->sizeHint().width();
    }
    if (size.width() > room.width()) {
        size.setWidth(room.width());
        size.rheight() =
            std::min(size.height() + horizontalScrollBar()->sizeHint().height(), room.height());
    }
    return size.expandedTo(QSize(0, 0));
}

bool FittingScrollArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

void FittingScrollArea::showEvent(QShowEvent* event) {
    // The screen the dialog opens on, and the frame around it, are known now.
    updateGeometry();
    QScrollArea::showEvent(event);
}
