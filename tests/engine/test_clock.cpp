#include "common/clock.h"
#include "fixtures/fixed_clock.h"

#include <QTest>

class TestClock : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void captureKeepsTheYearInRange_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("captured");
        QTest::newRow("2035 becomes 2031") << 2035 << 2031;
        QTest::newRow("2032 becomes 2031") << 2032 << 2031;
        QTest::newRow("2031 stays") << 2031 << 2031;
        QTest::newRow("2016 stays") << 2016 << 2016;
        QTest::newRow("2010 stays") << 2010 << 2010;
        QTest::newRow("2009 becomes 2011") << 2009 << 2011;
        QTest::newRow("2005 becomes 2011") << 2005 << 2011;
    }
    void captureKeepsTheYearInRange() {
        QFETCH(int, year);
        QFETCH(int, captured);
        const FixedClock pc(QDateTime(QDate(year, 3, 5), QTime(14, 7, 9)));
        const ClockReading clock = captureClock(pc.now());
        QCOMPARE(clock.year, captured);
        QCOMPARE(clock.month, 3);
        QCOMPARE(clock.day, 5);
        QCOMPARE(clock.hour, 14);
        QCOMPARE(clock.minute, 7);
        QCOMPARE(clock.second, 9);
    }

    void format_data() {
        QTest::addColumn<int>("dateFormat");
        QTest::addColumn<QString>("text");
        QTest::newRow("YYMMDD") << 0 << QStringLiteral("2016/03/05 14:07:09");
        QTest::newRow("MMDDYY") << 1 << QStringLiteral("03/05/2016 14:07:09");
        QTest::newRow("DDMMYY") << 2 << QStringLiteral("05/03/2016 14:07:09");
    }
    void format() {
        QFETCH(int, dateFormat);
        QFETCH(QString, text);
        const ClockReading clock{2016, 3, 5, 14, 7, 9};
        QCOMPARE(formatClock(clock, dateFormat), text);
    }

    void formatPadsToTwoDigits() {
        const ClockReading midnight{2011, 1, 2, 0, 0, 0};
        QCOMPARE(formatClock(midnight, 0), QStringLiteral("2011/01/02 00:00:00"));
        QCOMPARE(formatClock(midnight, 1), QStringLiteral("01/02/2011 00:00:00"));
        const ClockReading late{2031, 12, 31, 23, 59, 59};
        QCOMPARE(formatClock(late, 2), QStringLiteral("31/12/2031 23:59:59"));
    }
};

QTEST_APPLESS_MAIN(TestClock)
#include "test_clock.moc"
