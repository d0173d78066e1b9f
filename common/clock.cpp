#include "common/clock.h"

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
