// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/angle.h"

// Clamps a typed position into its range, one function for the degrees and one for minutes or
// seconds. With a maximum of 90, 90 degrees 30 minutes becomes 90 degrees 0 minutes.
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

// Runs the corrections and compares: 60 minutes at 45 degrees would become 59, so the angle is
// refused.
bool isWholeAngle(Angle angle, int maxDegrees) {
    return correctedDegrees(angle, maxDegrees) == angle &&
           correctedArcPart(angle.minutes, angle.degrees, maxDegrees) == angle.minutes &&
           correctedArcPart(angle.seconds, angle.degrees, maxDegrees) == angle.seconds;
}
