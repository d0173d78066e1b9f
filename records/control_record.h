// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/record_file.h"

// The bytes of record 0 that setup.dat and smtp.dat keep at the same places.

namespace ControlOffset {
enum : int {
    PicturesTens = 3,
    PicturesUnits = 4,
    Language = 5,
    AutoMode = 55, // 1 in Auto mode
};
} // namespace ControlOffset

inline constexpr int kAutoMode = 0; // position of "Auto" in both mode lists
inline constexpr int kManualMode = 1;

struct SharedControlValues {
    int mode = kAutoMode;
    int picturesPerDay = 0; // 0..99
    int language = 0;       // camera language
};

void writeSharedControl(SetupRecord& control, const SharedControlValues& values);
SharedControlValues readSharedControl(const SetupRecord& control);
