// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/camera_defaults.h"

#include "camera/camera_fields.h"

namespace {
// Works out the form a reset produces: a copy of the current form, overwritten by the field
// table's defaults and then by values that depend on the dialog kind. The later step wins, and a
// field that neither step sets keeps its current value.
void resetTimer2(CameraForm& form) {
    form.timer2 = 0;
    form.timer2StartHour = form.timer2StartMinute = 0;
    form.timer2StopHour = form.timer2StopMinute = 0;
}
} // namespace

CameraForm defaultResetForm(const CameraLayout& layout, const CameraForm& current,
                            const QString& wirelessPassword) {
    CameraForm form = current;
    putRowDefaults(cameraFields(), form);
    // Must follow putRowDefaults, or the table could overwrite these values. There is no default
    // branch, so a kind not listed would get the table's defaults alone.
    switch (layout.kind) {
    case CameraDialogKind::Standard:
        form.imageSize = 1;
        form.videoSize = 1;
        form.sidePir = layout.openingSidePir;
        form.sdCycle = 0;
        form.interval = 1;
        resetTimer2(form);
        break;
    case CameraDialogKind::C140:
        form.imageSize = 0;
        form.videoSize = 1;
        form.sidePir = layout.openingSidePir;
        form.beepSound = 1;
        form.interval = 1;
        resetTimer2(form);
        break;
    case CameraDialogKind::B450:
        // The image size comes from the layout here, while the other kinds use a fixed number.
        form.imageSize = layout.openingImageSize;
        form.videoSize = 1;
        form.sidePir = layout.openingSidePir;
        form.interval = 1;
        resetTimer2(form);
        form.longitudeDir = form.latitudeDir = 0;
        form.longitudeDegrees = form.longitudeMinutes = form.longitudeSeconds = 0;
        form.latitudeDegrees = form.latitudeMinutes = form.latitudeSeconds = 0;
        break;
    case CameraDialogKind::B380:
    case CameraDialogKind::C380:
        // These two keep the interval, the timer 2 times, beep and SD cycle; only the timer 2
        // switch goes off.
        form.imageSize = 0;
        form.videoSize = 0;
        form.timer2 = 0;
        break;
    case CameraDialogKind::A270:
        form.imageSize = 1;
        form.videoSize = 0;
        form.interval = 1;
        resetTimer2(form);
        form.wirelessSwitch = 0;
        // The password is the caller's, not the one in the current form, and only this kind uses
        // it.
        form.wirelessPassword = wirelessPassword;
        break;
    }
    return form;
}
