// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/menu_file.h"

#include "camera/camera_fields.h"
#include "camera/camera_messages.h"
#include "common/clock.h"
#include "common/crc16.h"

#include <algorithm>
#include <cstring>

namespace {
// Keeps the lowest eight bits and checks no range: 256 becomes 0, and -1, the form's mark for no
// selection, becomes 255.
uchar low(int value) {
    return static_cast<uchar>(value & 0xFF);
}

// Consecutive values from `offset` on.
void putBytes(uchar* buffer, int offset, std::initializer_list<int> values) {
    // There is no bounds check, so the caller must make sure that the offset plus the number of
    // values stays within the buffer.
    for (const int value : values)
        buffer[offset++] = low(value);
}

// The camera counts years from kMenuYearBase and knows none after kMenuLastYear.
void putClock(uchar* buffer, const ClockReading& clock) {
    // Clamps before subtracting, so a year before kMenuYearBase is written as 0 instead of
    // wrapping round to a high byte.
    const int year = std::clamp(clock.year, kMenuYearBase, kMenuLastYear) - kMenuYearBase;
    putBytes(buffer, MenuOffset::Clock,
             {year, clock.month, clock.day, clock.hour, clock.minute, clock.second});
}

// The B450 writes the clock its field shows; what cannot be read there stays as captured.
ClockReading writtenClock(const CameraLayout& layout, const CameraForm& form) {
    // The text is read in the format now chosen in the form, not the one the dialog opened with.
    // Files made through generateMenuFile have already passed isCompleteClockText; the captured
    // clock is the fallback for a form given directly to buildMenuFile.
    return layout.clockEditable ? readClockText(form.clockText, form.dateFormat, form.clock).clock
                                : form.clock;
}

// Byte 9: the C380 and A270 have no side PIR, and the B380 has it always on.
int sidePirByte(const CameraLayout& layout, const CameraForm& form) {
    // The fixed answers override the form, which matters for the B380: its form opens with sidePir
    // 0, yet the byte has to be 1.
    switch (layout.kind) {
    case CameraDialogKind::C380:
    case CameraDialogKind::A270:
        return 0;
    case CameraDialogKind::B380:
        return 1;
    case CameraDialogKind::Standard:
    case CameraDialogKind::C140:
    case CameraDialogKind::B450:
        break;
    }
    return form.sidePir;
}

// Text shorter than the password is filled up with zeros: "12" gives 1, 2, 0 and so on.
int wirelessDigit(const QString& text, int position) {
    if (position >= text.size())
        return 0;
    const QChar c = text.at(position);
    // isDigit() also accepts digits of other scripts, so the limit of 128 is needed: the
    // Arabic-Indic three, code 1635, would otherwise give 1587 instead of a digit.
    return c.isDigit() && c.unicode() < 128 ? c.unicode() - '0' : 0;
}

// Bytes 31..55 but the date format, which mean something different in each family.
void putFamilyBytes(uchar* buffer, const CameraLayout& layout, const CameraForm& form) {
    // Timer 2 exists in each family and only its place is looked up, so it is written before the
    // switch. The cases then use just the offsets their own family has.
    const MenuFamilyOffsets at = menuFamilyOffsets(layout.kind);
    buffer[at.timer2] = low(form.timer2);
    putBytes(
        buffer, at.timer2Times,
        {form.timer2StartHour, form.timer2StartMinute, form.timer2StopHour, form.timer2StopMinute});
    switch (layout.kind) {
    case CameraDialogKind::Standard:
        buffer[at.sdCycle] = low(form.sdCycle);
        // Repeats the side PIR value already at byte 9. For this kind and the B450, sidePirByte
        // returns form.sidePir, so the two bytes agree.
        buffer[MenuOffset::SidePirCopy] = low(form.sidePir);
        break;
    case CameraDialogKind::C140:
    case CameraDialogKind::C380:
        buffer[at.beep] = low(form.beepSound);
        buffer[at.sdCycle] = low(form.sdCycle);
        break;
    case CameraDialogKind::B450:
        buffer[at.sdCycle] = low(form.sdCycle);
        putBytes(buffer, at.longitude,
                 {form.longitudeDir, form.longitudeDegrees, form.longitudeMinutes,
                  form.longitudeSeconds});
        putBytes(
            buffer, at.latitude,
            {form.latitudeDir, form.latitudeDegrees, form.latitudeMinutes, form.latitudeSeconds});
        buffer[MenuOffset::SidePirCopy] = low(form.sidePir);
        break;
    case CameraDialogKind::B380:
        break;
    case CameraDialogKind::A270:
        // Each digit takes a byte of its own and is stored as a number, not as a character: "7" is
        // written as 7.
        for (int index = 0; index < kWirelessPasswordDigits; ++index)
            buffer[at.wirelessPassword + index] = low(wirelessDigit(form.wirelessPassword, index));
        buffer[at.wirelessSwitch] = low(form.wirelessSwitch);
        break;
    }
}

QByteArray toFile(const uchar* buffer) {
    // Copies the bytes, so the result outlives the caller's local buffer. The explicit size keeps
    // zero bytes from ending the data early.
    return QByteArray(reinterpret_cast<const char*>(buffer), kMenuFileSize);
}
} // namespace

// The same value goes into the file and back to the caller as MenuGeneration::interval, to be
// passed in again as earlierInterval. With no unit selected (-1), the number typed in the form is
// ignored.
int menuIntervalByte(const CameraForm& form, int earlierInterval) {
    if (form.intervalUnit == 1)
        return form.interval;
    if (form.intervalUnit == 0)
        return form.interval + kMenuSecondsFlag;
    return earlierInterval;
}

// Has to run last: a byte changed within the checksum range afterwards would leave the checksum
// stale.
void finishMenuBytes(uchar* buffer) {
    const quint16 crc = crc16Xmodem(QByteArrayView(buffer, kMenuChecksumRange));
    // The low byte goes first: a checksum of 0x1234 is stored as 0x34, 0x12.
    buffer[MenuOffset::Checksum] = low(crc);
    buffer[MenuOffset::Checksum + 1] = low(crc >> 8);
    buffer[MenuOffset::LineEnd] = 0x0D;
    buffer[MenuOffset::LineEnd + 1] = 0x0A;
}

QByteArray buildMenuFile(const CameraLayout& layout, const CameraForm& form, int earlierInterval,
                         const CameraFileContext& context) {
    // Starts at zero, so bytes that a family does not set, such as the wireless password outside
    // the A270, are written as 0 and not as leftovers from the stack.
    uchar buffer[kMenuFileSize] = {};
    buffer[MenuOffset::CameraMode] = low(form.cameraMode);
    buffer[MenuOffset::ImageSize] = low(form.imageSize);
    buffer[MenuOffset::VideoSize] = low(form.videoSize);
    buffer[MenuOffset::PictureNo] = low(form.pictureNo);
    // Stored one lower than shown: the range 1..60 becomes 0..59, and the default of 10 seconds is
    // written as 9.
    buffer[MenuOffset::VideoLength] = low(form.videoLength - 1);
    buffer[MenuOffset::TimeStamp] = low(form.timeStamp);
    buffer[MenuOffset::Interval] = low(menuIntervalByte(form, earlierInterval));
    buffer[MenuOffset::SensorLevel] = low(form.sensorLevel);
    buffer[MenuOffset::Timer1] = low(form.timer1);
    buffer[MenuOffset::SidePir] = low(sidePirByte(layout, form));
    buffer[MenuOffset::TimeLapse] = low(form.timeLapse);
    putBytes(buffer, MenuOffset::LapseTime, {form.lapseHour, form.lapseMinute, form.lapseSecond});
    putClock(buffer, writtenClock(layout, form));
    putBytes(
        buffer, MenuOffset::Timer1Times,
        {form.timer1StartHour, form.timer1StartMinute, form.timer1StopHour, form.timer1StopMinute});
    buffer[MenuOffset::SerialNo] = low(form.serialNo);
    for (int index = 0; index < int(form.serialDigits.size()); ++index)
        buffer[MenuOffset::Serial + index] = low(form.serialDigits[size_t(index)]);
    buffer[MenuOffset::Language] = low(context.language);
    buffer[MenuOffset::TvMode] = low(context.tvMode);
    putFamilyBytes(buffer, layout, form);
    buffer[MenuOffset::DateFormat] = low(form.dateFormat);
    finishMenuBytes(buffer);
    return toFile(buffer);
}

MenuGeneration generateMenuFile(const CameraLayout& layout, const CameraForm& form,
                                int earlierInterval, const CameraFileContext& context) {
    // The table's checks come first and end the call, so the user sees one refusal at a time.
    // Nothing is built on a refusal, and the earlier interval goes back as it came, ready for the
    // next attempt.
    if (auto refusal = firstRowRefusal(cameraFields(), layout, form))
        return {*refusal, earlierInterval};
    // A typed clock that is no real date would set the camera to nonsense; say so instead.
    if (layout.clockEditable && !isCompleteClockText(form.clockText, form.dateFormat))
        return {GenerateRefusal{unreadableClockMessage(form.clockText,
                                                       formatClock(form.clock, form.dateFormat)),
                                QStringLiteral("clock")},
                earlierInterval};
    // Both calls must get the same form and the same earlierInterval, so that the interval handed
    // back matches the one in the file.
    return {buildMenuFile(layout, form, earlierInterval, context),
            menuIntervalByte(form, earlierInterval)};
}

QByteArray factoryMenuBytes() {
    uchar buffer[kMenuFileSize] = {};
    // These bytes lie within the checksum range and so must be set before finishMenuBytes. Apart
    // from them, the date format, the checksum and the line end, the file stays zero.
    std::fill_n(buffer, 4, 0xFF);
    buffer[MenuOffset::DateFormat] = 1;
    finishMenuBytes(buffer);
    return toFile(buffer);
}

MenuGeneration defaultMenuFile(const CameraLayout& layout, const CameraForm& resetForm,
                               int earlierInterval, const CameraFileContext& context) {
    // resetForm plays no part here: the factory bytes are the same for every model. No interval
    // from a form was written, so the earlier one is passed on.
    if (layout.defaultWritesFactory)
        return {factoryMenuBytes(), earlierInterval};
    // Default checks nothing: it writes the reset values as they are.
    return {buildMenuFile(layout, resetForm, earlierInterval, context),
            menuIntervalByte(resetForm, earlierInterval)};
}
