// SPDX-License-Identifier: GPL-3.0-or-later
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

// A clock text read back in `dateFormat`: up to six numbers separated as in "%d/%d/%d %d:%d:%d"
// (white space allowed before each number and in place of the blank), reading stopping at the
// first character out of place. The numbers read replace those of `kept`, in the order the
// date format gives; `numbersRead` tells how many there were.
struct ClockTextReading {
    ClockReading clock;
    int numbersRead = 0;
};
ClockTextReading readClockText(const QString& text, int dateFormat, const ClockReading& kept);

// Whether a clock text gives a whole date and time that exist: all six numbers, a real day of
// a real month, hours 0..23, minutes and seconds 0..59. The year may lie outside what the
// camera counts; the camera files keep it within their years.
bool isCompleteClockText(const QString& text, int dateFormat);
