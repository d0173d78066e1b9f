// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/clock.h"
#include "fixtures/fixed_clock.h"

#include <QTest>

// Checks how a date and time is captured into a ClockReading, written as text in one of three date
// formats, and read back from such text. Capturing takes its time from a FixedClock, so results do
// not depend on when the tests run. Formats 0, 1 and 2 mean the same order of year, month and day
// for writing and for reading, so a change to one side has to be made on the other.
class TestClock : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void captureKeepsTheYearInRange_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("captured");
        // Years above 2031 are pulled down to 2031, the nearest allowed year.
        QTest::newRow("2035 becomes 2031") << 2035 << 2031;
        QTest::newRow("2032 becomes 2031") << 2032 << 2031;
        QTest::newRow("2031 stays") << 2031 << 2031;
        QTest::newRow("2016 stays") << 2016 << 2016;
        QTest::newRow("2010 stays") << 2010 << 2010;
        // The lower end is not a plain clamp: 2010 is kept, yet anything below it becomes 2011. So
        // 2009 gives 2011, not 2010.
        QTest::newRow("2009 becomes 2011") << 2009 << 2011;
        QTest::newRow("2005 becomes 2011") << 2005 << 2011;
    }
    void captureKeepsTheYearInRange() {
        QFETCH(int, year);
        QFETCH(int, captured);
        // Month, day, hour, minute and second are all different numbers, so two swapped fields
        // would show up. They must come through unchanged whatever happens to the year.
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
        // The row names have two letters for the year, but the text carries all four digits.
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
        // Zeros and single digits must still take two places, otherwise midnight would read
        // "0:0:0".
        const ClockReading midnight{2011, 1, 2, 0, 0, 0};
        QCOMPARE(formatClock(midnight, 0), QStringLiteral("2011/01/02 00:00:00"));
        QCOMPARE(formatClock(midnight, 1), QStringLiteral("01/02/2011 00:00:00"));
        const ClockReading late{2031, 12, 31, 23, 59, 59};
        QCOMPARE(formatClock(late, 2), QStringLiteral("31/12/2031 23:59:59"));
    }

    // The clock text read back: the date format decides the order of the first three numbers;
    // reading stops at the first character out of place and keeps the rest.
    void clockTextIsReadInItsDateFormat_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("format");
        QTest::addColumn<QList<int>>("clock"); // year, month, day, hour, minute, second
        // The count and the completeness are separate results: six numbers may be read and the
        // text still be rejected because they form no real date or time.
        QTest::addColumn<int>("numbersRead");
        QTest::addColumn<bool>("complete");
        QTest::newRow("YYMMDD") << "2030/12/25 08:09:10" << 0 << QList<int>{2030, 12, 25, 8, 9, 10}
                                << 6 << true;
        QTest::newRow("MMDDYY") << "12/25/2030 08:09:10" << 1 << QList<int>{2030, 12, 25, 8, 9, 10}
                                << 6 << true;
        QTest::newRow("DDMMYY") << "25/12/2030 08:09:10" << 2 << QList<int>{2030, 12, 25, 8, 9, 10}
                                << 6 << true;
        QTest::newRow("last second of a leap day")
            << "02/29/2028 23:59:59" << 1 << QList<int>{2028, 2, 29, 23, 59, 59} << 6 << true;
        // All six numbers are read and kept as they stand, with no shift to 1 March. The text is
        // incomplete because 2027 has no 29 February.
        QTest::newRow("29 February of a common year")
            << "02/29/2027 00:00:00" << 1 << QList<int>{2027, 2, 29, 0, 0, 0} << 6 << false;
        // Format 1 starts with the month, so 12 is taken as the month before the dash stops the
        // reading. The fields not reached keep 2011 for the year, 1 for the day and zeros for the
        // time.
        QTest::newRow("stops at a dash")
            << "12-25-2030 08:00:00" << 1 << QList<int>{2011, 12, 1, 0, 0, 0} << 1 << false;
        QTest::newRow("no number at all")
            << "now" << 0 << QList<int>{2011, 1, 1, 0, 0, 0} << 0 << false;
        // An out-of-range minute is kept as 60 and not carried into the hour; it shows up as an
        // incomplete text.
        QTest::newRow("minute 60")
            << "2030/12/25 08:60:00" << 0 << QList<int>{2030, 12, 25, 8, 60, 0} << 6 << false;
    }
    void clockTextIsReadInItsDateFormat() {
        QFETCH(QString, text);
        QFETCH(int, format);
        QFETCH(QList<int>, clock);
        QFETCH(int, numbersRead);
        QFETCH(bool, complete);
        const ClockTextReading reading = readClockText(text, format, {});
        const ClockReading& read = reading.clock;
        // The extra parentheses are needed because the preprocessor would take the commas inside
        // the braces as separators between macro arguments.
        QCOMPARE((QList<int>{read.year, read.month, read.day, read.hour, read.minute, read.second}),
                 clock);
        QCOMPARE(reading.numbersRead, numbersRead);
        QCOMPARE(isCompleteClockText(text, format), complete);
    }
};

QTEST_APPLESS_MAIN(TestClock)
#include "test_clock.moc"
