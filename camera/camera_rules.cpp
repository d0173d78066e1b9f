#include "camera/camera_rules.h"

#include "camera/camera_layout.h"

namespace {
constexpr int kOpeningVideoLength = 10;
constexpr int kOpeningInterval = 1;
} // namespace

int correctedVideoLength(int seconds) {
    return seconds == 0 || seconds > kVideoLengthRange.max ? kOpeningVideoLength : seconds;
}

int correctedInterval(int interval, int unit) {
    if (interval > kIntervalRange.max)
        return kOpeningInterval;
    if (unit == kIntervalUnitMinute && interval == 0)
        return kOpeningInterval;
    return interval;
}

int correctedTimePart(int value, IntRange range) {
    return value > range.max ? 0 : value;
}

IntRange intervalRange(int unit) {
    return unit == kIntervalUnitMinute ? IntRange{1, kIntervalRange.max} : kIntervalRange;
}

Angle correctedDegrees(Angle angle, int maxDegrees) {
    if (angle.degrees > maxDegrees)
        return {maxDegrees, 0, 0};
    if (angle.degrees == maxDegrees && (angle.minutes > 0 || angle.seconds > 0))
        return {maxDegrees, 0, 0};
    if (angle.degrees < 0)
        angle.degrees = 0;
    return angle;
}

int correctedArcPart(int value, int degrees, int maxDegrees) {
    if (degrees == maxDegrees)
        return value > 0 ? 0 : value;
    if (value >= 60)
        return 59;
    return value < 0 ? 0 : value;
}
