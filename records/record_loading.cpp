// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/record_loading.h"

// Builds the refusals for loading; the two more specific ones start from this one, so the reason
// and the file name are set in one place.
LoadRefusal recordFileRefusal(LoadRefusal::Reason reason, const char* fileName) {
    LoadRefusal refusal;
    refusal.reason = reason;
    refusal.fileName = QString::fromLatin1(fileName);
    return refusal;
}

LoadRefusal notFittingRefusal(const char* fileName, const QString& setting) {
    LoadRefusal refusal = recordFileRefusal(LoadRefusal::Reason::OtherModel, fileName);
    refusal.setting = setting;
    return refusal;
}

// Shares its reason with notFittingRefusal; the filled-in check, not the reason, sets the two
// apart.
LoadRefusal refusedByCheckRefusal(const char* fileName, const Message& check) {
    LoadRefusal refusal = recordFileRefusal(LoadRefusal::Reason::OtherModel, fileName);
    refusal.check = check;
    return refusal;
}
