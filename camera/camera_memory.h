// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "camera/camera_settings.h"

// What the last Generate of a camera dialog wrote, kept for the rest of the run: a dialog of
// another family writes the bytes it has no controls for from here.
struct CameraMemory {
    CameraSettings settings;
    int beepSound = 1; // beep sound of the C140 and C380 cameras, 1 = On
};

CameraMemory& cameraMemory();
