// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The corrections a position field makes while the user types. The dialog applies them; the
// command line refuses a position one of them would change.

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

// Whether the dialog keeps an angle as typed: none of its corrections changes it.
bool isWholeAngle(Angle angle, int maxDegrees);
