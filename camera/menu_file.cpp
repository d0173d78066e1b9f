// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/menu_file.h"

#include "camera/camera_fields.h"
#include "camera/camera_messages.h"
#include "common/clock.h"
#include "common/crc16.h"

#include <algorithm>
#include <cstring>

namespace {
uchar low(int value) {
    return static_cast<uchar>(value & 0xFF);
}

void convertClock(CameraSettings& settings) {
    settings.clockYear = std::clamp(settings.clockYear, kMenuYearBase, kMenuLastYear);
    settings.setYear = settings.clockYear - kMenuYearBase;
    settings.setMonth = settings.clockMonth;
    settings.setDay = settings.clockDay;
    settings.setHour = settings.clockHour;
    settings.setMinute = settings.clockMinute;
    settings.setSecond = settings.clockSecond;
}

// Consecutive values from `offset` on.
void putBytes(uchar* buffer, int offset, std::initializer_list<int> values) {
    for (const int value : values)
        buffer[offset++] = low(value);
}

void putTimer2Times(uchar* buffer, int offset, const CameraForm& form) {
    putBytes(
        buffer, offset,
        {form.timer2StartHour, form.timer2StartMinute, form.timer2StopHour, form.timer2StopMinute});
}

int wirelessDigit(const QString& text, int position) {
    if (position >= text.size())
        return 0;
    const QChar c = text.at(position);
    return c.isDigit() && c.unicode() < 128 ? c.unicode() - '0' : 0;
}

QByteArray toFile(const uchar* buffer) {
    return QByteArray(reinterpret_cast<const char*>(buffer), kMenuFileSize);
}
} // namespace

void applyFormToSettings(const CameraLayout& layout, const CameraForm& form,
                         CameraSettings& settings, int& beepSound) {
    if (form.intervalUnit == 1)
        settings.interval = form.interval;
    else if (form.intervalUnit == 0)
        settings.interval = form.interval + kMenuSecondsFlag;
    settings.cameraMode = form.cameraMode;
    settings.imageSize = form.imageSize;
    settings.videoSize = form.videoSize;
    settings.pictureNo = form.pictureNo;
    settings.videoLength = form.videoLength - 1;
    settings.timeStamp = form.timeStamp;
    settings.sensorLevel = form.sensorLevel;
    settings.timer1 = form.timer1;
    settings.timer2 = form.timer2;
    settings.timeLapse = form.timeLapse;
    settings.lapseHour = form.lapseHour;
    settings.lapseMinute = form.lapseMinute;
    settings.lapseSecond = form.lapseSecond;
    // The B450 writes the clock its field shows; what cannot be read there stays as captured.
    const ClockReading clock =
        layout.clockEditable ? readClockText(form.clockText, form.dateFormat, form.clock).clock
                             : form.clock;
    settings.clockYear = clock.year;
    settings.clockMonth = clock.month;
    settings.clockDay = clock.day;
    settings.clockHour = clock.hour;
    settings.clockMinute = clock.minute;
    settings.clockSecond = clock.second;
    convertClock(settings);
    settings.timer1StartHour = form.timer1StartHour;
    settings.timer1StartMinute = form.timer1StartMinute;
    settings.timer1StopHour = form.timer1StopHour;
    settings.timer1StopMinute = form.timer1StopMinute;
    settings.serialNo = form.serialNo;
    settings.serialDigit1 = form.serialDigits[0];
    settings.serialDigit2 = form.serialDigits[1];
    settings.serialDigit3 = form.serialDigits[2];
    settings.serialDigit4 = form.serialDigits[3];

    switch (layout.kind) {
    case CameraDialogKind::Standard:
        settings.sidePir = form.sidePir;
        settings.sdCycle = form.sdCycle;
        break;
    case CameraDialogKind::C140:
        settings.sidePir = form.sidePir;
        settings.sdCycle = form.sdCycle;
        beepSound = form.beepSound;
        break;
    case CameraDialogKind::C380:
        settings.sidePir = 0;
        settings.sdCycle = form.sdCycle;
        beepSound = form.beepSound;
        break;
    case CameraDialogKind::B450:
        settings.sidePir = form.sidePir;
        break;
    case CameraDialogKind::B380:
        break;
    case CameraDialogKind::A270:
        settings.sidePir = 0;
        break;
    }
}

void buildMenuBytes(uchar* buffer, const CameraSettings& settings,
                    const CameraFileContext& context) {
    std::memset(buffer, 0, 100);
    buffer[MenuOffset::CameraMode] = low(settings.cameraMode);
    buffer[MenuOffset::ImageSize] = low(settings.imageSize);
    buffer[MenuOffset::VideoSize] = low(settings.videoSize);
    buffer[MenuOffset::PictureNo] = low(settings.pictureNo);
    buffer[MenuOffset::VideoLength] = low(settings.videoLength);
    buffer[MenuOffset::TimeStamp] = low(settings.timeStamp);
    buffer[MenuOffset::Interval] = low(settings.interval);
    buffer[MenuOffset::SensorLevel] = low(settings.sensorLevel);
    buffer[MenuOffset::Timer1] = low(settings.timer1);
    buffer[MenuOffset::SidePir] = low(settings.sidePir);
    buffer[MenuOffset::TimeLapse] = low(settings.timeLapse);
    putBytes(buffer, MenuOffset::LapseTime,
             {settings.lapseHour, settings.lapseMinute, settings.lapseSecond});
    putBytes(buffer, MenuOffset::Clock,
             {settings.setYear, settings.setMonth, settings.setDay, settings.setHour,
              settings.setMinute, settings.setSecond});
    putBytes(buffer, MenuOffset::Timer1Times,
             {settings.timer1StartHour, settings.timer1StartMinute, settings.timer1StopHour,
              settings.timer1StopMinute});
    buffer[MenuOffset::SerialNo] = low(settings.serialNo);
    putBytes(buffer, MenuOffset::Serial,
             {settings.serialDigit1, settings.serialDigit2, settings.serialDigit3,
              settings.serialDigit4});
    buffer[MenuOffset::Language] = low(context.language);
    buffer[MenuOffset::TvMode] = low(context.tvMode);
    const MenuFamilyOffsets standard = menuFamilyOffsets(CameraDialogKind::Standard);
    buffer[standard.timer2] = low(settings.timer2);
    buffer[standard.sdCycle] = low(settings.sdCycle);
    buffer[MenuOffset::SidePirCopy] = low(settings.sidePir);
}

void finishMenuBytes(uchar* buffer) {
    const quint16 crc = crc16Xmodem(QByteArrayView(buffer, kMenuChecksumRange));
    buffer[MenuOffset::Checksum] = low(crc);
    buffer[MenuOffset::Checksum + 1] = low(crc >> 8);
    buffer[MenuOffset::LineEnd] = 0x0D;
    buffer[MenuOffset::LineEnd + 1] = 0x0A;
}

QByteArray buildMenuFile(const CameraLayout& layout, const CameraForm& form,
                         const CameraSettings& settings, int beepSound,
                         const CameraFileContext& context) {
    uchar buffer[100];
    buildMenuBytes(buffer, settings, context);
    // Bytes 31..55 belong to each family; only the standard dialog keeps buildMenuBytes' own.
    if (layout.kind != CameraDialogKind::Standard)
        std::memset(buffer + MenuOffset::FamilyStart, 0,
                    MenuOffset::Checksum - MenuOffset::FamilyStart);
    const MenuFamilyOffsets at = menuFamilyOffsets(layout.kind);
    buffer[at.timer2] = low(settings.timer2);
    putTimer2Times(buffer, at.timer2Times, form);
    switch (layout.kind) {
    case CameraDialogKind::Standard:
        break;
    case CameraDialogKind::C140:
    case CameraDialogKind::C380:
        buffer[at.beep] = low(beepSound);
        buffer[at.sdCycle] = low(settings.sdCycle);
        break;
    case CameraDialogKind::B450:
        buffer[at.sdCycle] = low(form.sdCycle);
        putBytes(buffer, at.longitude,
                 {form.longitudeDir, form.longitudeDegrees, form.longitudeMinutes,
                  form.longitudeSeconds});
        putBytes(
            buffer, at.latitude,
            {form.latitudeDir, form.latitudeDegrees, form.latitudeMinutes, form.latitudeSeconds});
        buffer[MenuOffset::SidePirCopy] = low(settings.sidePir);
        break;
    case CameraDialogKind::B380:
        buffer[MenuOffset::SidePir] = 1;
        break;
    case CameraDialogKind::A270:
        buffer[MenuOffset::SidePir] = 0;
        for (int index = 0; index < kWirelessPasswordDigits; ++index)
            buffer[at.wirelessPassword + index] = low(wirelessDigit(form.wirelessPassword, index));
        buffer[at.wirelessSwitch] = low(form.wirelessSwitch);
        break;
    }
    buffer[MenuOffset::DateFormat] = low(form.dateFormat);
    finishMenuBytes(buffer);
    return toFile(buffer);
}

GenerateResult generateMenuFile(const CameraLayout& layout, const CameraForm& form,
                                CameraSettings& settings, int& beepSound,
                                const CameraFileContext& context) {
    if (auto refusal = firstRowRefusal(cameraFields(), layout, form))
        return *refusal;
    // A typed clock that is no real date would set the camera to nonsense; say so instead.
    if (layout.clockEditable && !isCompleteClockText(form.clockText, form.dateFormat))
        return GenerateRefusal{
            unreadableClockMessage(form.clockText, formatClock(form.clock, form.dateFormat)),
            QStringLiteral("clock")};
    applyFormToSettings(layout, form, settings, beepSound);
    return buildMenuFile(layout, form, settings, beepSound, context);
}

QByteArray factoryMenuBytes() {
    uchar buffer[100] = {};
    std::fill_n(buffer, 4, 0xFF);
    buffer[MenuOffset::DateFormat] = 1;
    finishMenuBytes(buffer);
    return toFile(buffer);
}

QByteArray defaultMenuFile(const CameraLayout& layout, const CameraForm& resetForm,
                           CameraSettings& settings, int& beepSound,
                           const CameraFileContext& context) {
    if (layout.defaultWritesFactory)
        return factoryMenuBytes();
    // Default checks nothing: it writes the reset values as they are.
    applyFormToSettings(layout, resetForm, settings, beepSound);
    return buildMenuFile(layout, resetForm, settings, beepSound, context);
}
