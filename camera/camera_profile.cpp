// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/camera_profile.h"

#include "common/profile_codec.h"

// Uses the same key table and "menu" name as openProfile; change them together.
QJsonObject profileOf(const CameraDraft& draft, bool includeSecrets) {
    return profileWith(cameraKeys(), "menu", draft, includeSecrets);
}

// Passes checkCameraDraft along as the rule that ties keys together.
std::optional<Message> openProfile(const QByteArray& json, CameraDraft& draft,
                                   ProfileContext& context) {
    return openProfileOnto<CameraDraft>(json, QStringLiteral("menu"), cameraKeys(),
                                        checkCameraDraft, draft, context);
}
