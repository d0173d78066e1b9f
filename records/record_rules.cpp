// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/record_rules.h"

// Only the upper bound is tested: 99 stays 99, 100 becomes 0.
int correctedPicturesPerDay(int pictures) {
    return pictures > kPicturesPerDayRange.max ? 0 : pictures;
}
