// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/message.h"

#include <optional>

// Auto mode copies the chosen operator's settings from the directory into the file. For some
// operators the directory holds none, or no MMS server, and a file written without them looks
// fine but never sends a picture. Generate refuses Auto mode for them and tells the user to
// enter the operator's settings in Manual mode, named as the dialog's mode list names it
// (`manualMode`, so the user finds the words in the list). The operator and its country are
// named as the command line knows them, the same in every language.

// Why the directory's MMS entry for `operatorIndex` of `country` cannot make a working setup.dat
// (it lacks the MMS server or the APN); nothing when it can.
std::optional<Message> missingMmsSettings(int country, int operatorIndex,
                                          const Message& manualMode);

// Why the directory's GPRS entry for `operatorIndex` of GPRS country position `gprsPosition`
// cannot make a working smtp.dat (it lacks the APN); nothing when it can.
std::optional<Message> missingGprsSettings(int gprsPosition, int operatorIndex,
                                           const Message& manualMode);
