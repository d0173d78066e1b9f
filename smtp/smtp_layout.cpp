// SPDX-License-Identifier: GPL-3.0-or-later
#include "smtp/smtp_layout.h"

// Describes the dialog of a kind. The full one replaces the header, the status flag, the address
// limit and the phone check, while any other kind keeps the struct's defaults, such as
// 32-character addresses, and sets only the recipient's messages.
SmtpLayout smtpLayout(SmtpDialogKind kind) {
    SmtpLayout layout;
    layout.kind = kind;
    if (kind == SmtpDialogKind::Full) {
        layout.header = SmtpHeaderVariant::Full;
        layout.hasStatus = true;
        layout.addressLimit = 40;
        layout.recipientMissing = Message("smtp.email01_missing");
        layout.recipientWithoutAt = Message("smtp.email01_no_at");
        layout.recipientWithoutDot = Message("smtp.email01_no_dot");
        layout.refusesShortPhone = true;
        return layout;
    }
    layout.recipientMissing = Message("records.input_email");
    layout.recipientWithoutAt = Message("records.email_no_at");
    layout.recipientWithoutDot = Message("records.email_no_dot");
    return layout;
}
