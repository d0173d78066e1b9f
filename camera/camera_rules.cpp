// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/camera_rules.h"

#include "camera/camera_layout.h"

namespace {
// These match the opening values in CameraForm; keep both in step.
constexpr int kOpeningVideoLength = 10;
constexpr int kOpeningInterval = 1;
} // namespace

int correctedVideoLength(int seconds) {
    return seconds == 0 || seconds > kVideoLengthRange.max ? kOpeningVideoLength : seconds;
}

// The upper limit applies to both units: 61 becomes 1 either way, while 0 stays 0 for seconds.
int correctedInterval(int interval, int unit) {
    if (interval > kIntervalRange.max)
        return kOpeningInterval;
    if (unit == kIntervalUnitMinute && interval == 0)
        return kOpeningInterval;
    return interval;
}

// Restarts at 0 instead of stopping at the limit: 24 with a maximum of 23 gives 0.
int correctedTimePart(int value, IntRange range) {
    return value > range.max ? 0 : value;
}

IntRange intervalRange(int unit) {
    return unit == kIntervalUnitMinute ? IntRange{1, kIntervalRange.max} : kIntervalRange;
}
