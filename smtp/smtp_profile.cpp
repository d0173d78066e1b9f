// SPDX-License-Identifier: GPL-3.0-or-later
#include "smtp/smtp_profile.h"

#include "common/dialog_names.h"
#include "common/profile_codec.h"
#include "records/network_settling.h"

QJsonObject profileOf(const SmtpDraft& draft, bool includeSecrets) {
    return profileWith(smtpKeys(), "smtp", draft, includeSecrets);
}

std::optional<QString> openProfile(const QByteArray& json, SmtpDraft& draft) {
    const QString dialog = QStringLiteral("the %1 e-mail dialog").arg(smtpDialogName(draft.kind));
    return openProfileOnto<SmtpDraft>(
        json, QStringLiteral("smtp"), smtpKeys(), dialog,
        [](SmtpDraft& opened) -> std::optional<QString> {
            if (auto error = finishSmtpDraft(opened))
                return error;
            settleNetwork(opened);
            return std::nullopt;
        },
        draft);
}
