// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/camera_memory.h"

// Created on the first call; callers share and may change this one object.
CameraMemory& cameraMemory() {
    static CameraMemory current;
    return current;
}
