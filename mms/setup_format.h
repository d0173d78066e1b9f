// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where setup.dat keeps each value: record 0 holds the control numbers (with the bytes it
// shares with smtp.dat, ControlOffset), records 1..10 the texts. The builder writes and the
// reader reads through these names.

#include "records/control_record.h"
#include "records/record_file_kind.h"

namespace SetupOffset {
enum : int {
    StatusCode = 0, // the MMS status as the camera reads it
    Status = 1,     // the position in the dialog's MMS Status list, plus one
    ApnType = 2,
    TvMode = 6,
    PhoneType = kSetupPhoneTypeOffset, // 1 International
    Country = 8,                       // the chosen-network bytes
    Operator = 9,
    RemoteHour = 10,
};
} // namespace SetupOffset

namespace SetupText {
enum : int {
    Url = 1,
    Apn = 2,
    Gateway = 3,
    Port = 4,
    Phone = 5,
    Email = 6,
    Account = 7,
    Password = 8,
    Recipient2 = 9,
    Recipient3 = 10,
};
} // namespace SetupText
