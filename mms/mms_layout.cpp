// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/mms_layout.h"

namespace {
// The B381MG-1080P: a phone number or an e-mail address in both main fields.
constexpr int kPhoneOrEmailModel = 17;

// The MMS dialog's B270MG and B380MG have no "QVGA" entry.
bool hasThreeStatusEntries(MmsDialogKind kind, int model) {
    return kind == MmsDialogKind::Extended || model == 5 || model == 6;
}

bool isSmsModel(MmsDialogKind kind, int model) {
    if (kind == MmsDialogKind::Extended)
        return model == 2 || model == 4 || model == 7 || model == 18 || model == 19;
    return model == 1 || model == 3 || model == 5 || model == 6;
}

bool takesTwelveDigits(int model) {
    switch (model) {
    case 2:
    case 4:
    case 7:
    case 8:
    case 10:
    case 13:
    case 15:
    case 16:
    case 18:
    case 19:
        return true;
    default:
        return false;
    }
}

void setPhoneLimits(MmsLayout& layout) {
    if (layout.model == kPhoneOrEmailModel) {
        // The extended dialog gives the field a plain 40-character limit; the MMS dialog
        // checks no length for this model.
        const int limit = layout.kind == MmsDialogKind::Extended ? 40 : 0;
        layout.domesticPhoneLimit = limit;
        layout.internationalPhoneLimit = limit;
        return;
    }
    layout.domesticPhoneLimit = takesTwelveDigits(layout.model) ? 12 : 11;
    layout.internationalPhoneLimit = 32;
}
} // namespace

MmsLayout mmsLayout(MmsDialogKind kind, int model) {
    MmsLayout layout;
    layout.kind = kind;
    layout.model = model;
    if (hasThreeStatusEntries(kind, model)) {
        layout.statusList = "mms.status_list3";
        layout.statusEntries = {QStringLiteral("Off"), QStringLiteral("VGA"),
                                QStringLiteral("SMS")};
        layout.smsChoice = 2;
        // The MMS dialog writes the code its four-entry list would give "SMS".
        layout.smsStatusCode = kind == MmsDialogKind::Standard ? 3 : 2;
    } else {
        layout.statusEntries = {QStringLiteral("Off"), QStringLiteral("VGA"),
                                QStringLiteral("QVGA"), QStringLiteral("SMS")};
    }
    layout.smsRules = isSmsModel(kind, model);
    const bool extended = kind == MmsDialogKind::Extended;
    layout.phoneOrEmail = extended && model == kPhoneOrEmailModel;
    setPhoneLimits(layout);
    layout.recipientLimit = layout.phoneOrEmail ? 40 : 32;
    layout.gatewayWithoutDot =
        Message(extended ? "mms.gateway_no_dot_extended" : "mms.gateway_no_dot");
    return layout;
}

int phoneLengthLimit(const MmsLayout& layout, bool international) {
    return international ? layout.internationalPhoneLimit : layout.domesticPhoneLimit;
}

bool smsRulesApply(const MmsLayout& layout, int status) {
    return layout.smsRules && status == layout.smsChoice;
}

int mmsStatusCode(const MmsLayout& layout, int status) {
    return status == layout.smsChoice ? layout.smsStatusCode : status;
}
