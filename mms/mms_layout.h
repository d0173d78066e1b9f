// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/catalogue.h"
#include "common/message.h"

#include <QStringList>

// What an MMS dialog offers for a model: its MMS Status list, which choice turns it into a
// phone-only form, its phone and recipient limits and its messages, read from the dialog kind and
// the model's MMS columns. One description serves the MMS dialog and the extended MMS dialog.

struct MmsLayout {
    MmsDialogKind kind = MmsDialogKind::Standard;
    const char* statusList = "mms.status_list4"; // text table of the MMS Status list
    QStringList statusEntries;                   // its English entries
    int smsChoice = 3;                           // the "SMS" position of that list
    int smsStatusCode = 3;                       // what record 0 byte 0 holds for the "SMS" choice
    bool smsRules = false;       // choosing "SMS" turns the dialog into a phone-only form
    bool phoneOrEmail = false;   // both main fields take a phone number or an e-mail address
    int domesticPhoneLimit = 11; // Phone No; 0 where the dialog makes no length check
    int internationalPhoneLimit = 32;
    int recipientLimit = 32; // the second and third recipient
    Message gatewayWithoutDot;
};

// `kind` is the model's own (`model.mms`) unless a test asks how the other dialog would treat
// the model.
MmsLayout mmsLayout(MmsDialogKind kind, const ModelInfo& model);
inline MmsLayout mmsLayout(const ModelInfo& model) {
    return mmsLayout(model.mms, model);
}
inline MmsLayout mmsLayoutForModel(int model) {
    return mmsLayout(modelInfo(model));
}

// Longest Phone No the layout accepts for the phone type; 0 when it has no limit of this kind.
int phoneLengthLimit(const MmsLayout& layout, bool international);

// Whether the SMS rules hold for the chosen MMS Status position.
bool smsRulesApply(const MmsLayout& layout, int status);

// What record 0 byte 0 holds for the MMS Status position.
int mmsStatusCode(const MmsLayout& layout, int status);
