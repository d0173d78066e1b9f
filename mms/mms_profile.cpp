// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/mms_profile.h"

#include "common/profile_codec.h"
#include "records/network_settling.h"

// Writes an MMS draft as a JSON profile and opens one again, both by way of mmsKeys(). On opening,
// finishMmsDraft has to accept the draft before settleNetwork runs; an error from it ends the step
// early.
QJsonObject profileOf(const MmsDraft& draft, bool includeSecrets) {
    return profileWith(mmsKeys(), "mms", draft, includeSecrets);
}

std::optional<Message> openProfile(const QByteArray& json, MmsDraft& draft,
                                   ProfileContext& context) {
    return openProfileOnto<MmsDraft>(
        json, QStringLiteral("mms"), mmsKeys(),
        [](MmsDraft& opened) -> std::optional<Message> {
            if (auto error = finishMmsDraft(opened))
                return error;
            settleNetwork(opened);
            return std::nullopt;
        },
        draft, context);
}
