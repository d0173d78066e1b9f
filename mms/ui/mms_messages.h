#pragma once

#include "common/message.h"

// What the MMS dialogs tell the user besides the Generate checks of the engine.

// After setup.dat has been written.
Message mmsGeneratedMessage();
// On choosing the International phone type: the camera's menu cannot show such a number.
Message internationalPhoneNotice();
// A text whose 8-bit form does not fit its record would reach the camera empty.
Message textTooLongMessage(const QString& fieldName);
