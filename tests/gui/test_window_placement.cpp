// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/window_placement.h"

#include <QTest>

// Where a window goes so that its frame stays within the screen's available area: as Qt or the
// desktop wanted where that fits, else moved the least, the title bar kept on the screen first.
class TestWindowPlacement : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void placedWithin_data() {
        QTest::addColumn<QRect>("room");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QPoint>("placed");
        const QRect laptop(0, 0, 640, 512); // 1280x1024 at scale 2
        const QRect belowPanel(0, 24, 640, 488);
        QTest::newRow("fits where wanted")
            << laptop << QSize(300, 200) << QPoint(100, 100) << QPoint(100, 100);
        QTest::newRow("title bar above the screen")
            << laptop << QSize(500, 480) << QPoint(70, 0) << QPoint(70, 25);
        QTest::newRow("title bar under a top panel")
            << belowPanel << QSize(500, 400) << QPoint(70, 10) << QPoint(70, 49);
        QTest::newRow("bottom below the screen")
            << laptop << QSize(500, 400) << QPoint(70, 300) << QPoint(70, 111);
        QTest::newRow("right edge off the screen")
            << laptop << QSize(300, 200) << QPoint(500, 100) << QPoint(339, 100);
        QTest::newRow("left edge off the screen")
            << laptop << QSize(300, 200) << QPoint(-50, 100) << QPoint(1, 100);
        QTest::newRow("taller than the screen: title bar kept")
            << laptop << QSize(500, 600) << QPoint(70, -40) << QPoint(70, 25);
        QTest::newRow("wider than the screen: left edge kept")
            << laptop << QSize(700, 200) << QPoint(-30, 100) << QPoint(1, 100);
        QTest::newRow("second screen to the right")
            << QRect(1280, 0, 1920, 1080) << QSize(500, 400) << QPoint(1200, 0) << QPoint(1281, 25);
    }
    void placedWithin() {
        QFETCH(QRect, room);
        QFETCH(QSize, size);
        QFETCH(QPoint, wanted);
        QFETCH(QPoint, placed);
        const QMargins frame(1, 25, 1, 1);
        QCOMPARE(::placedWithin(room, frame, size, wanted), placed);
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "test_window_placement.moc"
