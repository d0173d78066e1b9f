// SPDX-License-Identifier: GPL-3.0-or-later
#include "smtp/smtp_profile.h"

#include "records/record_profile.h"
#include "smtp/smtp_records.h"

// Saves and opens e-mail dialog profiles by handing the draft to the shared record profile code,
// with SmtpRecords describing the fields.
QJsonObject profileOf(const SmtpDraft& draft, bool includeSecrets) {
    return recordProfileOf<SmtpRecords>(draft, includeSecrets);
}

std::optional<Message> openProfile(const QByteArray& json, SmtpDraft& draft,
                                   ProfileContext& context) {
    return openRecordProfile<SmtpRecords>(json, draft, context);
}
