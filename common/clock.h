#pragma once

#include <QDateTime>

// The PC clock as the camera files take it: the year kept within 2010..2031.
struct ClockReading {
    int year = 2011;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Years after 2031 become 2031, years before 2010 become 2011.
ClockReading captureClock(const QDateTime& localTime);

// The source of the local time, replaceable in tests.
class ClockSource {
  public:
    virtual ~ClockSource() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock : public ClockSource {
  public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// Clock text of the camera dialogs in date format 0 (YYMMDD), 1 (MMDDYY) or 2 (DDMMYY).
QString formatClock(const ClockReading& clock, int dateFormat);
