#include "camera/menu_file.h"

#include "common/crc16.h"

#include <algorithm>
#include <cstring>

namespace {
uchar low(int value) {
    return static_cast<uchar>(value & 0xFF);
}

void convertClock(CameraSettings& s) {
    s.nClockYear = std::clamp(s.nClockYear, kMenuYearBase, kMenuLastYear);
    s.nSetYear = s.nClockYear - kMenuYearBase;
    s.nSetMonth = s.nClockMonth;
    s.nSetDay = s.nClockDay;
    s.nSetHour = s.nClockHour;
    s.nSetMinute = s.nClockMinute;
    s.nSetSecond = s.nClockSecond;
}

// Consecutive values from `offset` on.
void putBytes(uchar* b, int offset, std::initializer_list<int> values) {
    for (const int value : values)
        b[offset++] = low(value);
}

void putTimer2Times(uchar* b, int offset, const CameraForm& f) {
    putBytes(b, offset,
             {f.timer2StartHour, f.timer2StartMinute, f.timer2StopHour, f.timer2StopMinute});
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

void StoreControls(const CameraLayout& layout, const CameraForm& f, CameraSettings& s,
                   int& beepSound) {
    if (f.intervalUnit == 1)
        s.nInterval = f.interval;
    else if (f.intervalUnit == 0)
        s.nInterval = f.interval + kMenuSecondsFlag;
    s.nCameraMode = f.cameraMode;
    s.nImageSize = f.imageSize;
    s.nVideoSize = f.videoSize;
    s.nPictureNo = f.pictureNo;
    s.nVideoLength = f.videoLength - 1;
    s.nTimeStamp = f.timeStamp;
    s.nSenseLevel = f.sensorLevel;
    s.nTimer1 = f.timer1;
    s.nTimer2 = f.timer2;
    s.nTimeLapse = f.timeLapse;
    s.nLapseHour = f.lapseHour;
    s.nLapseMinute = f.lapseMinute;
    s.nLapseSecond = f.lapseSecond;
    s.nClockYear = f.clock.year;
    s.nClockMonth = f.clock.month;
    s.nClockDay = f.clock.day;
    s.nClockHour = f.clock.hour;
    s.nClockMinute = f.clock.minute;
    s.nClockSecond = f.clock.second;
    if (layout.clockEditable)
        parseClockText(f.clockText, f.dateFormat, s);
    convertClock(s);
    s.nTimer1StartHour = f.timer1StartHour;
    s.nTimer1StartMinute = f.timer1StartMinute;
    s.nTimer1StopHour = f.timer1StopHour;
    s.nTimer1StopMinute = f.timer1StopMinute;
    s.nSerialNo = f.serialNo;
    s.nSerialDigit1 = f.serialDigits[0];
    s.nSerialDigit2 = f.serialDigits[1];
    s.nSerialDigit3 = f.serialDigits[2];
    s.nSerialDigit4 = f.serialDigits[3];

    switch (layout.kind) {
    case CameraDialogKind::Standard:
        s.nSidePir = f.sidePir;
        s.nSdCycle = f.sdCycle;
        break;
    case CameraDialogKind::C140:
        s.nSidePir = f.sidePir;
        s.nSdCycle = f.sdCycle;
        beepSound = f.beepSound;
        break;
    case CameraDialogKind::C380:
        s.nSidePir = 0;
        s.nSdCycle = f.sdCycle;
        beepSound = f.beepSound;
        break;
    case CameraDialogKind::B450:
        s.nSidePir = f.sidePir;
        break;
    case CameraDialogKind::B380:
        break;
    case CameraDialogKind::A270:
        s.nSidePir = 0;
        break;
    }
}

void BuildMenuBytes(uchar* b, const CameraSettings& s, const CameraFileContext& context) {
    std::memset(b, 0, 100);
    b[MenuOffset::CameraMode] = low(s.nCameraMode);
    b[MenuOffset::ImageSize] = low(s.nImageSize);
    b[MenuOffset::VideoSize] = low(s.nVideoSize);
    b[MenuOffset::PictureNo] = low(s.nPictureNo);
    b[MenuOffset::VideoLength] = low(s.nVideoLength);
    b[MenuOffset::TimeStamp] = low(s.nTimeStamp);
    b[MenuOffset::Interval] = low(s.nInterval);
    b[MenuOffset::SensorLevel] = low(s.nSenseLevel);
    b[MenuOffset::Timer1] = low(s.nTimer1);
    b[MenuOffset::SidePir] = low(s.nSidePir);
    b[MenuOffset::TimeLapse] = low(s.nTimeLapse);
    putBytes(b, MenuOffset::LapseTime, {s.nLapseHour, s.nLapseMinute, s.nLapseSecond});
    putBytes(b, MenuOffset::Clock,
             {s.nSetYear, s.nSetMonth, s.nSetDay, s.nSetHour, s.nSetMinute, s.nSetSecond});
    putBytes(b, MenuOffset::Timer1Times,
             {s.nTimer1StartHour, s.nTimer1StartMinute, s.nTimer1StopHour, s.nTimer1StopMinute});
    b[MenuOffset::SerialNo] = low(s.nSerialNo);
    putBytes(b, MenuOffset::Serial,
             {s.nSerialDigit1, s.nSerialDigit2, s.nSerialDigit3, s.nSerialDigit4});
    b[MenuOffset::Language] = low(context.language);
    b[MenuOffset::TvMode] = low(context.tvMode);
    const MenuFamilyOffsets standard = menuFamilyOffsets(CameraDialogKind::Standard);
    b[standard.timer2] = low(s.nTimer2);
    b[standard.sdCycle] = low(s.nSdCycle);
    b[MenuOffset::SidePirCopy] = low(s.nSidePir);
}

void finishMenuBytes(uchar* b) {
    const quint16 crc = crc16Xmodem(QByteArrayView(b, kMenuChecksumRange));
    b[MenuOffset::Checksum] = low(crc);
    b[MenuOffset::Checksum + 1] = low(crc >> 8);
    b[MenuOffset::LineEnd] = 0x0D;
    b[MenuOffset::LineEnd + 1] = 0x0A;
}

QByteArray buildMenuFile(const CameraLayout& layout, const CameraForm& f, const CameraSettings& s,
                         int beepSound, const CameraFileContext& context) {
    uchar b[100];
    BuildMenuBytes(b, s, context);
    // Bytes 31..55 belong to each family; only the standard dialog keeps BuildMenuBytes' own.
    if (layout.kind != CameraDialogKind::Standard)
        std::memset(b + MenuOffset::FamilyStart, 0, MenuOffset::Checksum - MenuOffset::FamilyStart);
    const MenuFamilyOffsets at = menuFamilyOffsets(layout.kind);
    b[at.timer2] = low(s.nTimer2);
    putTimer2Times(b, at.timer2Times, f);
    switch (layout.kind) {
    case CameraDialogKind::Standard:
        break;
    case CameraDialogKind::C140:
    case CameraDialogKind::C380:
        b[at.beep] = low(beepSound);
        b[at.sdCycle] = low(s.nSdCycle);
        break;
    case CameraDialogKind::B450:
        b[at.sdCycle] = low(f.sdCycle);
        putBytes(b, at.longitude,
                 {f.longitudeDir, f.longitudeDegrees, f.longitudeMinutes, f.longitudeSeconds});
        putBytes(b, at.latitude,
                 {f.latitudeDir, f.latitudeDegrees, f.latitudeMinutes, f.latitudeSeconds});
        b[MenuOffset::SidePirCopy] = low(s.nSidePir);
        break;
    case CameraDialogKind::B380:
        b[MenuOffset::SidePir] = 1;
        break;
    case CameraDialogKind::A270:
        b[MenuOffset::SidePir] = 0;
        for (int i = 0; i < kWirelessPasswordDigits; ++i)
            b[at.wirelessPassword + i] = low(wirelessDigit(f.wirelessPassword, i));
        b[at.wirelessSwitch] = low(f.wirelessSwitch);
        break;
    }
    b[MenuOffset::DateFormat] = low(f.dateFormat);
    finishMenuBytes(b);
    return toFile(b);
}

QByteArray generateMenuFile(const CameraLayout& layout, const CameraForm& form,
                            CameraSettings& settings, int& beepSound,
                            const CameraFileContext& context) {
    StoreControls(layout, form, settings, beepSound);
    return buildMenuFile(layout, form, settings, beepSound, context);
}

QByteArray FactoryMenuBytes() {
    uchar b[100] = {};
    std::fill_n(b, 4, 0xFF);
    b[MenuOffset::DateFormat] = 1;
    finishMenuBytes(b);
    return toFile(b);
}

QByteArray defaultMenuFile(const CameraLayout& layout, const CameraForm& resetForm,
                           CameraSettings& settings, int& beepSound,
                           const CameraFileContext& context) {
    if (layout.defaultWritesFactory)
        return FactoryMenuBytes();
    return generateMenuFile(layout, resetForm, settings, beepSound, context);
}

void parseClockText(const QString& text, int dateFormat, CameraSettings& s) {
    int numbers[6];
    int count = 0;
    qsizetype pos = 0;
    const auto skipSpace = [&] {
        while (pos < text.size() && text.at(pos).isSpace())
            ++pos;
    };
    const auto readNumber = [&](int& out) {
        skipSpace();
        qsizetype start = pos;
        if (pos < text.size() &&
            (text.at(pos) == QLatin1Char('-') || text.at(pos) == QLatin1Char('+')))
            ++pos;
        const qsizetype digitsStart = pos;
        while (pos < text.size() && text.at(pos).isDigit() && text.at(pos).unicode() < 128)
            ++pos;
        if (pos == digitsStart) {
            pos = start;
            return false;
        }
        out = text.mid(start, pos - start).toInt();
        return true;
    };
    const auto expect = [&](QChar c) {
        if (pos < text.size() && text.at(pos) == c) {
            ++pos;
            return true;
        }
        return false;
    };
    // The separators of "%d/%d/%d %d:%d:%d"; the blank matches any run of white space,
    // including none.
    const char separators[] = {'/', '/', ' ', ':', ':'};
    while (count < 6 && readNumber(numbers[count])) {
        ++count;
        if (count == 6)
            break;
        const char separator = separators[count - 1];
        if (separator == ' ')
            skipSpace();
        else if (!expect(QLatin1Char(separator)))
            break;
    }
    int* targets[6];
    if (dateFormat == 1) {
        targets[0] = &s.nClockMonth;
        targets[1] = &s.nClockDay;
        targets[2] = &s.nClockYear;
    } else if (dateFormat == 2) {
        targets[0] = &s.nClockDay;
        targets[1] = &s.nClockMonth;
        targets[2] = &s.nClockYear;
    } else {
        targets[0] = &s.nClockYear;
        targets[1] = &s.nClockMonth;
        targets[2] = &s.nClockDay;
    }
    targets[3] = &s.nClockHour;
    targets[4] = &s.nClockMinute;
    targets[5] = &s.nClockSecond;
    for (int i = 0; i < count; ++i)
        *targets[i] = numbers[i];
}
