#pragma once

#include "common/int_range.h"

// The corrections the camera dialogs make while the user types. A dialog applies them to the
// value just typed; the command line refuses a value that one of them would change, so that
// nothing is altered without the user knowing. Both call these functions.

inline constexpr int kIntervalUnitSecond = 0;
inline constexpr int kIntervalUnitMinute = 1;

// Video length: 0 or above 60 seconds becomes the opening value, 10.
int correctedVideoLength(int seconds);

// Interval: above 60 becomes 1; with the unit Minute, 0 becomes 1 as well.
int correctedInterval(int interval, int unit);

// An hour above 23, or a minute or second above 59, becomes 0.
int correctedTimePart(int value, IntRange range);

// What the interval field accepts with `unit`: 0..60 seconds or 1..60 minutes.
IntRange intervalRange(int unit);

// A longitude or latitude as degrees, minutes and seconds.
struct Angle {
    int degrees = 0;
    int minutes = 0;
    int seconds = 0;
    bool operator==(const Angle&) const = default;
};

// After the degrees were typed: above `maxDegrees` they become the largest value, and at the
// largest value minutes and seconds go to 0, so a position never passes 180 (or 90) degrees
// 0 minutes 0 seconds; below 0 they become 0.
Angle correctedDegrees(Angle angle, int maxDegrees);

// After minutes or seconds were typed: below the largest degree value they stay within 0..59
// (60 or more becomes 59), at it they must be 0.
int correctedArcPart(int value, int degrees, int maxDegrees);
