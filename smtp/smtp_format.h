// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/control_record.h"

#include <QList>

// Where smtp.dat keeps each value: record 0 holds the control numbers (with the bytes it
// shares with setup.dat, ControlOffset), records 1..10 the texts. The builder writes and the reader
// reads through these names.

namespace SmtpOffset {
enum : int {
    Operator = 1,
    Country = 2,            // kManualModeCountry in Manual mode
    HeaderVariantBytes = 6, // 6..8 differ between the header variants
};
} // namespace SmtpOffset

inline constexpr int kSmtpHeaderVariantByteCount = 3;
// The bytes a header variant sets to this value tell the variants apart.
inline constexpr int kSmtpHeaderMarker = 1;

// Header variant of record 0: the full dialog writes the SMTP status and the remote-control
// hour at bytes 6 and 7; the compact one writes constants there and the hour at byte 8.
enum class SmtpHeaderVariant { Full, Compact };

// Where each header variant keeps the status and the remote-control hour among bytes 6..8;
// the others are its markers.
struct SmtpHeaderOffsets {
    int status = -1; // the full header only
    int remoteHour = -1;
    QList<int> markers;
};

SmtpHeaderOffsets smtpHeaderOffsets(SmtpHeaderVariant variant);

namespace SmtpText {
enum : int {
    Apn = 1,
    Account = 2,
    GprsPassword = 3,
    Server = 4,
    Port = 5,
    Sender = 6,
    SenderPassword = 7,
    Phone = 8,
    SenderName = 9, // the sender address up to its "@"
    Recipient = 10,
};
} // namespace SmtpText
