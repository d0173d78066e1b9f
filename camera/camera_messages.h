// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/catalogue.h"
#include "common/message.h"

// What a camera dialog says after writing menu.dat.
Message menuGeneratedMessage(CameraDialogKind kind);
Message menuDefaultMessage(CameraDialogKind kind);

// Why Generate refuses a clock text typed into the B450 dialog that is no whole, existing date
// and time; `example` is the clock as the field would show it in the chosen date format.
Message unreadableClockMessage(const QString& text, const QString& example);
