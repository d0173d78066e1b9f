// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/control_record.h"

// Carries the shared settings between SharedControlValues and their bytes in record 0, with the
// picture count split into two decimal digits kept as plain numbers, so 37 becomes the bytes 3 and
// 7 and reads back as 3 * 10 + 7.
void writeSharedControl(SetupRecord& control, const SharedControlValues& values) {
    control[ControlOffset::PicturesTens] = static_cast<uchar>(values.picturesPerDay / 10);
    control[ControlOffset::PicturesUnits] = static_cast<uchar>(values.picturesPerDay % 10);
    control[ControlOffset::Language] = static_cast<uchar>(values.language & 0xFF);
    control[ControlOffset::AutoMode] = values.mode == kAutoMode ? 1 : 0;
}

SharedControlValues readSharedControl(const SetupRecord& control) {
    SharedControlValues values;
    // Any byte other than 1 reads as Manual mode.
    values.mode = control[ControlOffset::AutoMode] == 1 ? kAutoMode : kManualMode;
    values.picturesPerDay =
        control[ControlOffset::PicturesTens] * 10 + control[ControlOffset::PicturesUnits];
    values.language = control[ControlOffset::Language];
    return values;
}
