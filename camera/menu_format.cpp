// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/menu_format.h"

// Maps a dialog family to the places of its own values in menu.dat, starting from -1 throughout so
// that a value a case leaves alone counts as not kept; every case sets the second timer and its
// times.
MenuFamilyOffsets menuFamilyOffsets(CameraDialogKind kind) {
    MenuFamilyOffsets offsets;
    switch (kind) {
    case CameraDialogKind::Standard:
        offsets.timer2 = 31;
        offsets.timer2Times = 32;
        offsets.sdCycle = 36;
        break;
    // The beep takes byte 31 here, so the second timer moves to 33 and its times to 34..37.
    case CameraDialogKind::C140:
    case CameraDialogKind::C380:
        offsets.beep = 31;
        offsets.sdCycle = 32;
        offsets.timer2 = 33;
        offsets.timer2Times = 34;
        break;
    case CameraDialogKind::B450:
        offsets.timer2 = 31;
        offsets.timer2Times = 32;
        offsets.sdCycle = 36;
        offsets.longitude = 40;
        offsets.latitude = 44;
        break;
    case CameraDialogKind::B380:
        offsets.timer2 = 31;
        offsets.timer2Times = 32;
        break;
    case CameraDialogKind::A270:
        offsets.timer2 = 31;
        offsets.timer2Times = 32;
        offsets.wirelessPassword = 36;
        offsets.wirelessSwitch = 40;
        break;
    }
    return offsets;
}
