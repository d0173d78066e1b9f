// SPDX-License-Identifier: GPL-3.0-or-later
#include "smtp/smtp_profile.h"

#include "common/profile_codec.h"
#include "records/network_settling.h"

// Saves and opens e-mail drafts as "smtp" profiles through the shared codec, with smtpKeys as the
// list of settings in both directions.
QJsonObject profileOf(const SmtpDraft& draft, bool includeSecrets) {
    return profileWith(smtpKeys(), "smtp", draft, includeSecrets);
}

std::optional<Message> openProfile(const QByteArray& json, SmtpDraft& draft,
                                   ProfileContext& context) {
    return openProfileOnto<SmtpDraft>(
        json, QStringLiteral("smtp"), smtpKeys(),
        [](SmtpDraft& opened) -> std::optional<Message> {
            // The network is settled only after country and operator have been resolved; an error
            // ends the opening before that step.
            if (auto error = finishSmtpDraft(opened))
                return error;
            settleNetwork(opened);
            return std::nullopt;
        },
        draft, context);
}
