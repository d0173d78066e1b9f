#pragma once

#include "common/int_range.h"
#include "mms/mms_layout.h"

#include <QString>

// Rules of the MMS and e-mail dialogs that the command line shares: the dialogs correct or lock
// as the user types; the command line refuses what a dialog would have corrected or kept
// locked. Both call these functions.

// Pictures per day: above 99 becomes 0 (no limit).
inline constexpr IntRange kPicturesPerDayRange{0, 99};
int correctedPicturesPerDay(int pictures);

// A recipient field opens once the one before it holds this many characters.
inline constexpr int kOpensNextRecipient = 5;

// Whether the second recipient field takes typing: Phone No has 5 characters or more, or the
// e-mail field has 5 or more and is an address (any text where the field takes either).
bool secondRecipientOpen(const MmsLayout& layout, const QString& phone, const QString& email);
// Whether the third recipient field takes typing: the second has 5 characters or more.
bool thirdRecipientOpen(const QString& secondRecipient);
