// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/angle.h"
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
