// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/int_range.h"

// Rules the MMS and e-mail dialogs share, which the command line and Load apply too: a dialog
// corrects as the user types; the command line refuses what a dialog would have corrected.

// Pictures per day: above 99 becomes 0 (no limit).
inline constexpr IntRange kPicturesPerDayRange{0, 99};
int correctedPicturesPerDay(int pictures);

// The last entry of the SMS remote-control hour list ("Off", after the hours 0..24).
inline constexpr int kRemoteControlOff = 25;
