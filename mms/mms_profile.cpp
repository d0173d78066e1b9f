// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/mms_profile.h"

#include "mms/setup_records.h"
#include "records/record_profile.h"

// Saves and opens MMS profiles by handing both jobs to the shared record templates, with
// SetupRecords naming the form, fields and keys they work on.
QJsonObject profileOf(const MmsDraft& draft, bool includeSecrets) {
    return recordProfileOf<SetupRecords>(draft, includeSecrets);
}

std::optional<Message> openProfile(const QByteArray& json, MmsDraft& draft,
                                   ProfileContext& context) {
    return openRecordProfile<SetupRecords>(json, draft, context);
}
