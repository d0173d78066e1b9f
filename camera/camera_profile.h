// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "camera/camera_keys.h"

#include <QByteArray>
#include <QJsonObject>
#include <optional>

// Profiles of the camera dialogs (see common/profile_codec.h).
QJsonObject profileOf(const CameraDraft& draft, bool includeSecrets);
std::optional<Message> openProfile(const QByteArray& json, CameraDraft& draft,
                                   ProfileContext& context);
