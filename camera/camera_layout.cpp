// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/camera_layout.h"

namespace {
QStringList standardImageSizes(int model) {
    if (model == 5)
        return {QStringLiteral("12MP"), QStringLiteral("5MP"), QStringLiteral("1.3MP")};
    return {QStringLiteral("5MP"), QStringLiteral("12MP"), QStringLiteral("1.3MP")};
}

QStringList standardVideoSizes(int model) {
    if (model == 5)
        return {QStringLiteral("1280x720"), QStringLiteral("640x480"), QStringLiteral("320x240")};
    if (model == 15 || model == 16)
        return {QStringLiteral("1920x1080"), QStringLiteral("1280x720"), QStringLiteral("640x480"),
                QStringLiteral("320x240")};
    return {QStringLiteral("640x480"), QStringLiteral("320x240")};
}

QStringList b450ImageSizes(int model) {
    if (model == 11 || model == 12)
        return {QStringLiteral("5MP"), QStringLiteral("12MP"), QStringLiteral("14MP")};
    if (model == 13)
        return {QStringLiteral("5MP"), QStringLiteral("12MP"), QStringLiteral("1.3MP"),
                QStringLiteral("14MP")};
    return {QStringLiteral("5MP"), QStringLiteral("12MP"), QStringLiteral("1.3MP")};
}

int b450ImageDefault(int model) {
    if (model == 11 || model == 12)
        return 2;
    if (model == 13)
        return 3;
    return 1;
}

void resetTimersAndLapse(CameraForm& form) {
    form.timer1 = 0;
    form.serialNo = 0;
    form.serialDigits = {0, 0, 0, 0};
    form.timeLapse = 1;
    form.intervalUnit = 1;
    form.videoLength = 10;
    form.lapseHour = form.lapseMinute = form.lapseSecond = 0;
    form.timer1StartHour = form.timer1StartMinute = 0;
    form.timer1StopHour = form.timer1StopMinute = 0;
}

void resetTimer2(CameraForm& form) {
    form.timer2 = 0;
    form.timer2StartHour = form.timer2StartMinute = 0;
    form.timer2StopHour = form.timer2StopMinute = 0;
}
} // namespace

int sidePirDefault(int model) {
    return model == 9 || model == 10 || model == 17 ? 0 : 1;
}

CameraLayout cameraLayout(CameraDialogKind kind, int model) {
    CameraLayout layout;
    layout.kind = kind;
    layout.model = model;
    switch (kind) {
    case CameraDialogKind::Standard:
        layout.cameraModeCount = model == 0 ? 2 : 3;
        layout.imageSizes = standardImageSizes(model);
        layout.videoSizes = standardVideoSizes(model);
        layout.hasSidePir = true;
        layout.hasSdCycle = model == 15 || model == 16 || model == 17;
        layout.defaultWritesFactory = false;
        break;
    case CameraDialogKind::C140:
    case CameraDialogKind::C380:
        layout.imageSizes = {QStringLiteral("12MP"), QStringLiteral("5MP"), QStringLiteral("2MP")};
        layout.videoSizes = {QStringLiteral("1440x1080"), QStringLiteral("1280x720"),
                             QStringLiteral("640x480")};
        layout.hasSidePir = kind == CameraDialogKind::C140;
        layout.hasSdCycle = true;
        layout.hasBeepSound = true;
        break;
    case CameraDialogKind::B450:
        layout.imageSizes = b450ImageSizes(model);
        layout.videoSizes = {QStringLiteral("1920x1080"), QStringLiteral("1280x720"),
                             QStringLiteral("640x480"), QStringLiteral("320x240")};
        layout.hasSidePir = true;
        layout.hasSdCycle = true;
        layout.sidePirAfterSdCycle = true;
        layout.hasCoordinates = true;
        layout.clockEditable = true;
        layout.timer1LabelNumbered = model != 17;
        break;
    case CameraDialogKind::B380:
        layout.imageSizes = {QStringLiteral("12MP"), QStringLiteral("5MP"),
                             QStringLiteral("1.3MP")};
        layout.videoSizes = {QStringLiteral("1280x720"), QStringLiteral("640x480"),
                             QStringLiteral("320x240")};
        break;
    case CameraDialogKind::A270:
        layout.imageSizes = {QStringLiteral("3MP"), QStringLiteral("5MP"), QStringLiteral("1.3MP")};
        layout.videoSizes = {QStringLiteral("640x480"), QStringLiteral("320x240")};
        layout.hasWirelessPassword = true;
        layout.timer1LabelNumbered = true;
        break;
    }
    return layout;
}

CameraForm openingForm(const CameraLayout& layout, const ClockReading& clock, const QString& folder,
                       const QString& wirelessPassword) {
    CameraForm form;
    form.clock = clock;
    form.folder = folder;
    form.sidePir = layout.hasSidePir ? sidePirDefault(layout.model) : 0;
    switch (layout.kind) {
    case CameraDialogKind::Standard: {
        const bool fullHd = layout.model == 15 || layout.model == 16;
        form.imageSize = fullHd || layout.model == 0 ? 1 : 0;
        form.videoSize = fullHd ? 1 : 0;
        form.sidePir = 1;
        break;
    }
    case CameraDialogKind::C140:
    case CameraDialogKind::C380:
        form.videoSize = 1;
        break;
    case CameraDialogKind::B450:
        form.imageSize = b450ImageDefault(layout.model);
        form.videoSize = 1;
        break;
    case CameraDialogKind::B380:
        break;
    case CameraDialogKind::A270:
        form.imageSize = 1;
        form.wirelessPassword = wirelessPassword;
        break;
    }
    // The B450 dialog opens with its clock month first; all others year first.
    form.clockText = formatClock(clock, layout.kind == CameraDialogKind::B450 ? 1 : 0);
    return form;
}

CameraForm defaultResetForm(const CameraLayout& layout, const CameraForm& current,
                            const QString& wirelessPassword) {
    CameraForm form = current;
    form.cameraMode = 0;
    form.pictureNo = 0;
    form.timeStamp = 0;
    form.sensorLevel = 0;
    resetTimersAndLapse(form);
    form.dateFormat = 1;
    switch (layout.kind) {
    case CameraDialogKind::Standard:
        form.imageSize = 1;
        form.videoSize = 1;
        form.sidePir = 1;
        form.sdCycle = 0;
        form.interval = 1;
        resetTimer2(form);
        break;
    case CameraDialogKind::C140:
        form.imageSize = 0;
        form.videoSize = 1;
        form.sidePir = sidePirDefault(layout.model);
        form.beepSound = 1;
        form.interval = 1;
        resetTimer2(form);
        break;
    case CameraDialogKind::B450:
        form.imageSize = b450ImageDefault(layout.model);
        form.videoSize = 1;
        form.sidePir = sidePirDefault(layout.model);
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
        form.wirelessPassword = wirelessPassword;
        break;
    }
    return form;
}

QStringList serialCharacters() {
    QStringList characters;
    for (char character = '0'; character <= '9'; ++character)
        characters << QString(QLatin1Char(character));
    for (char character = 'A'; character <= 'Z'; ++character)
        characters << QString(QLatin1Char(character));
    return characters;
}
