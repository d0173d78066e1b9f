// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/mms_layout.h"

namespace {
// Reads layout.kind, so mmsLayout must set that first. The test is on the model's column, not on
// layout.phoneOrEmail, which is true in the extended dialog only.
void setPhoneLimits(MmsLayout& layout, const MmsColumns& columns) {
    if (columns.phoneOrEmail) {
        // The extended dialog gives the field a plain 40-character limit; the MMS dialog
        // checks no length for such a model.
        const int limit = layout.kind == MmsDialogKind::Extended ? 40 : 0;
        layout.domesticPhoneLimit = limit;
        layout.internationalPhoneLimit = limit;
        return;
    }
    layout.domesticPhoneLimit = columns.twelveDigits ? 12 : 11;
    layout.internationalPhoneLimit = 32;
}
} // namespace

MmsLayout mmsLayout(MmsDialogKind kind, const ModelInfo& model) {
    const MmsColumns& columns = model.mmsColumns;
    MmsLayout layout;
    layout.kind = kind;
    // The extended dialog has three entries for every model, the standard one only for a model
    // without QVGA.
    if (kind == MmsDialogKind::Extended || !columns.qvga) {
        layout.statusList = "mms.status_list3";
        layout.statusEntries = {QStringLiteral("Off"), QStringLiteral("VGA"),
                                QStringLiteral("SMS")};
        // Position of "SMS" in the entries above, counted from 0; it has to move with them, since
        // smsRulesApply and mmsStatusCode compare against it.
        layout.smsChoice = 2;
        // The MMS dialog writes the code its four-entry list would give "SMS".
        layout.smsStatusCode = kind == MmsDialogKind::Standard ? 3 : 2;
    } else {
        // The other status members keep the defaults MmsLayout gives them.
        layout.statusEntries = {QStringLiteral("Off"), QStringLiteral("VGA"),
                                QStringLiteral("QVGA"), QStringLiteral("SMS")};
    }
    layout.smsRules = columns.smsRules;
    const bool extended = kind == MmsDialogKind::Extended;
    layout.phoneOrEmail = extended && columns.phoneOrEmail;
    setPhoneLimits(layout, columns);
    layout.recipientLimit = layout.phoneOrEmail ? 40 : 32;
    layout.gatewayWithoutDot =
        Message(extended ? "mms.gateway_no_dot_extended" : "mms.gateway_no_dot");
    return layout;
}

// A result of 0 means that no length is checked, so callers must test for it before comparing.
int phoneLengthLimit(const MmsLayout& layout, bool international) {
    return international ? layout.internationalPhoneLimit : layout.domesticPhoneLimit;
}

bool smsRulesApply(const MmsLayout& layout, int status) {
    return layout.smsRules && status == layout.smsChoice;
}

int mmsStatusCode(const MmsLayout& layout, int status) {
    // Only SMS can differ from its position: in the standard dialog's three-entry list, positions
    // 0, 1 and 2 give codes 0, 1 and 3.
    return status == layout.smsChoice ? layout.smsStatusCode : status;
}
