// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/clock.h"

// Holds a date and time as six plain numbers and moves them between the system clock and text.
// captureClock takes them from a date-time and adjusts the year, formatClock writes them in the
// order dateFormat picks, and readClockText takes text apart by that same order. The reader
// overwrites only the fields it got to and leaves the others as given. It does not judge ranges;
// isCompleteClockText runs it and then checks the numbers against the calendar and the clock.
ClockReading captureClock(const QDateTime& localTime) {
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    int year = date.year();
    if (year > 2031)
        year = 2031;
    else if (year < 2010)
        year = 2011;
    return {year, date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

QString formatClock(const ClockReading& clock, int dateFormat) {
    const auto two = [](int value) {
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    };
    const QString time =
        QStringLiteral("%1:%2:%3").arg(two(clock.hour), two(clock.minute), two(clock.second));
    const QString year4 = QStringLiteral("%1").arg(clock.year, 4, 10, QLatin1Char('0'));
    // For 5 March 2024, format 1 gives "03/05/2024", format 2 "05/03/2024" and any other value
    // "2024/03/05", each followed by the time.
    switch (dateFormat) {
    case 1:
        return QStringLiteral("%1/%2/%3 %4").arg(two(clock.month), two(clock.day), year4, time);
    case 2:
        return QStringLiteral("%1/%2/%3 %4").arg(two(clock.day), two(clock.month), year4, time);
    default:
        return QStringLiteral("%1/%2/%3 %4")
            .arg(QString::number(clock.year), two(clock.month), two(clock.day), time);
    }
}

ClockTextReading readClockText(const QString& text, int dateFormat, const ClockReading& kept) {
    int numbers[6] = {};
    int count = 0;
    qsizetype position = 0;
    const auto skipSpace = [&] {
        while (position < text.size() && text.at(position).isSpace())
            ++position;
    };
    const auto readNumber = [&](int& number) {
        skipSpace();
        const qsizetype start = position;
        if (position < text.size() &&
            (text.at(position) == QLatin1Char('-') || text.at(position) == QLatin1Char('+')))
            ++position;
        // Digits are counted from after the sign, so a lone "-" is no number and the position goes
        // back to where it was. isDigit() also accepts digits of other scripts, hence the limit to
        // ASCII.
        const qsizetype digitsStart = position;
        while (position < text.size() && text.at(position).isDigit() &&
               text.at(position).unicode() < 128)
            ++position;
        if (position == digitsStart) {
            position = start;
            return false;
        }
        number = text.mid(start, position - start).toInt();
        return true;
    };
    const auto expect = [&](QChar wanted) {
        if (position < text.size() && text.at(position) == wanted) {
            ++position;
            return true;
        }
        return false;
    };
    // The blank between date and time matches any run of white space, including none.
    const char separators[] = {'/', '/', ' ', ':', ':'};
    // A number counts before its separator is checked, so "2024/03" yields two numbers although no
    // slash follows. Reading ends at the first mismatch, and text after the sixth number is not
    // looked at.
    while (count < 6 && readNumber(numbers[count])) {
        ++count;
        if (count == 6)
            break;
        const char separator = separators[count - 1];
        if (separator == ' ')
            skipSpace();
        else if (!expect(QLatin1Char(separator)))
            break;
    }
    ClockTextReading reading{kept, count};
    ClockReading& clock = reading.clock;
    int* targets[6] = {&clock.year, &clock.month,  &clock.day,
                       &clock.hour, &clock.minute, &clock.second};
    // The numbers were stored in the order of the text; only the first three targets change with
    // the format, as the time comes last in each.
    if (dateFormat == 1) {
        targets[0] = &clock.month;
        targets[1] = &clock.day;
        targets[2] = &clock.year;
    } else if (dateFormat == 2) {
        targets[0] = &clock.day;
        targets[1] = &clock.month;
        targets[2] = &clock.year;
    }
    // With format 2, "05/03" sets day 5 and month 3, while the year and the time stay as in
    // `kept`.
    for (int index = 0; index < count; ++index)
        *targets[index] = numbers[index];
    return reading;
}

bool isCompleteClockText(const QString& text, int dateFormat) {
    const ClockTextReading reading = readClockText(text, dateFormat, {});
    const ClockReading& clock = reading.clock;
    // Six numbers alone are not enough: "2024/02/30 10:00:00" reads fully but is no valid date.
    return reading.numbersRead == 6 && QDate::isValid(clock.year, clock.month, clock.day) &&
           QTime::isValid(clock.hour, clock.minute, clock.second);
}
