// SPDX-License-Identifier: GPL-3.0-or-later
#include "smtp/ui/smtp_control_ids.h"

namespace {
// Supplies the control numbers that differ between the two dialogs, and the order in which their
// fields are exchanged. A number can stand for different controls: 1113 is the compact dialog's
// phone field but belongs to the full dialog's mode row, so the IDs must come from the dialog's
// own kind.
constexpr int kHourUnit = 1085;
constexpr int kModeLabel = 1086;
constexpr int kMode = 1087;
} // namespace

SmtpVariantIds smtpVariantIds(SmtpDialogKind kind) {
    if (kind == SmtpDialogKind::Full)
        return {{kModeLabel, kMode, 1113, 1114},
                {0, 1107, 1115, kHourUnit, "smtp.hour"},
                1146,
                1147,
                1116,
                1117};
    return {
        {kModeLabel, kMode}, {1131, 1132, 1135, kHourUnit, "smtp.hour"}, 1107, 1083, 1114, 1113};
}

QList<int> smtpExchangeOrder(SmtpDialogKind kind) {
    using namespace SmtpControl;
    // The phone field is the only one here whose ID depends on the kind.
    return {Pictures,
            Recipient,
            Sender,
            SenderPassword,
            Server,
            Port,
            Account,
            Apn,
            GprsPassword,
            Folder,
            smtpVariantIds(kind).phone};
}
