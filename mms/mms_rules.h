// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mms/mms_layout.h"
#include "records/record_rules.h"

#include <QString>

// Rules of the MMS dialogs that the command line shares: the dialogs lock as the user types;
// the command line refuses what a dialog would have kept locked. Both call these functions.

// A recipient field opens once the one before it holds this many characters.
inline constexpr int kOpensNextRecipient = 5;

// Whether the second recipient field takes typing: Phone No has 5 characters or more, or the
// e-mail field has 5 or more and is an address (any text where the field takes either).
bool secondRecipientOpen(const MmsLayout& layout, const QString& phone, const QString& email);
// Whether the third recipient field takes typing: the second has 5 characters or more.
bool thirdRecipientOpen(const QString& secondRecipient);
