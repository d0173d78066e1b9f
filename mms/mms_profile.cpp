// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/mms_profile.h"

#include "common/dialog_names.h"
#include "common/profile_codec.h"
#include "records/network_settling.h"

QJsonObject profileOf(const MmsDraft& draft, bool includeSecrets) {
    return profileWith(mmsKeys(), "mms", draft, includeSecrets);
}

std::optional<QString> openProfile(const QByteArray& json, MmsDraft& draft) {
    const QString dialog = QStringLiteral("the %1 MMS dialog of %2")
                               .arg(mmsDialogName(draft.kind), modelLabel(draft.model));
    return openProfileOnto<MmsDraft>(
        json, QStringLiteral("mms"), mmsKeys(), dialog,
        [](MmsDraft& opened) -> std::optional<QString> {
            if (auto error = finishMmsDraft(opened))
                return error;
            settleNetwork(opened);
            return std::nullopt;
        },
        draft);
}
