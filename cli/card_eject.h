// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/failure.h"
#include "common/local_path.h"

// --eject on the writing commands: the card is ejected once its file is written, so that a
// script can tell the user to pull it.

// A usage error, before anything is written, when `folder` is not the top folder of a card this
// computer can eject.
Outcome refuseEjectOfFolder(const QString& command, const LocalPath& folder);

// Ejects the card at `folder` and says that it can be removed, or why it was not ejected.
Outcome ejectCard(const LocalPath& folder);
