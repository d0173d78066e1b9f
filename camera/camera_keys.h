// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "camera/camera_form.h"
#include "camera/camera_layout.h"
#include "common/setting_keys.h"

// The keys of `velltarn menu`: the controls of the camera dialog the model opens.
struct CameraDraft {
    CameraLayout layout;
    CameraForm form;
};

const QList<SettingKey<CameraDraft>>& cameraKeys();

// Rules that tie keys together, checked once every setting is in: what the dialog's field
// rules would have corrected is refused instead.
std::optional<Message> checkCameraDraft(const CameraDraft& draft);
