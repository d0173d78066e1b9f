// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Inclusive limits of a number field, as its range check reports them.
struct IntRange {
    int min;
    int max;
};

// The parts of a time of day.
inline constexpr IntRange kHourRange{0, 23};
inline constexpr IntRange kMinuteRange{0, 59};
