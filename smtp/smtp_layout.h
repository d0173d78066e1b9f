// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/catalogue.h"
#include "common/message.h"
#include "smtp/smtp_format.h"

// What an e-mail dialog offers for a model: whether it has the SMTP status list, the limit of
// its address fields, how it names its recipient in messages, which phone check it makes and
// the header variant of the smtp.dat it writes. One description serves the SMTP dialog and the
// compact SMTP dialog.

struct SmtpLayout {
    SmtpDialogKind kind = SmtpDialogKind::Compact;
    SmtpHeaderVariant header = SmtpHeaderVariant::Compact;
    bool hasStatus = false;
    int addressLimit = 32; // sender and recipient
    // The recipient's messages: the full dialog numbers its recipient ("Email01"), the compact
    // one uses the sender's texts.
    Message recipientMissing;
    Message recipientWithoutAt;
    Message recipientWithoutDot;
    // The full dialog refuses a Phone No of 1 to 4 characters even with remote control off.
    bool refusesShortPhone = false;
};

// The e-mail dialog has no per-model columns: its kind says everything.
SmtpLayout smtpLayout(SmtpDialogKind kind);
inline SmtpLayout smtpLayout(const ModelInfo& model) {
    return smtpLayout(model.smtp);
}
inline SmtpLayout smtpLayoutForModel(int model) {
    return smtpLayout(modelInfo(model));
}
