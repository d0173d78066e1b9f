// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/message.h"

// What the MMS dialogs tell the user besides the Generate checks of the engine.

// After setup.dat has been written.
Message mmsGeneratedMessage();
// On choosing the International phone type: the camera's menu cannot show such a number.
Message internationalPhoneNotice();
