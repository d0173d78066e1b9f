// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/camera_profile.h"

#include "common/dialog_names.h"
#include "common/profile_codec.h"

QJsonObject profileOf(const CameraDraft& draft, bool includeSecrets) {
    return profileWith(cameraKeys(), "menu", draft, includeSecrets);
}

std::optional<QString> openProfile(const QByteArray& json, CameraDraft& draft) {
    const QString dialog =
        QStringLiteral("the %1 camera dialog of %2")
            .arg(cameraDialogName(draft.layout.kind), modelLabel(draft.layout.model));
    return openProfileOnto<CameraDraft>(json, QStringLiteral("menu"), cameraKeys(), dialog,
                                        checkCameraDraft, draft);
}
