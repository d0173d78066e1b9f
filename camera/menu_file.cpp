#include "camera/menu_file.h"

#include "common/crc16.h"

#include <algorithm>
#include <cstring>

namespace {
uchar low(int value) {
    return static_cast<uchar>(value & 0xFF);
}

void convertClock(CameraSettings& s) {
    s.nClockYear = std::clamp(s.nClockYear, 2010, 2031);
    s.nSetYear = s.nClockYear - 2010;
    s.nSetMonth = s.nClockMonth;
    s.nSetDay = s.nClockDay;
    s.nSetHour = s.nClockHour;
    s.nSetMinute = s.nClockMinute;
    s.nSetSecond = s.nClockSecond;
}

void putTimer2(uchar* b, int offset, const CameraForm& f) {
    b[offset] = low(f.timer2StartHour);
    b[offset + 1] = low(f.timer2StartMinute);
    b[offset + 2] = low(f.timer2StopHour);
    b[offset + 3] = low(f.timer2StopMinute);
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
        s.nInterval = f.interval + 128;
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
    const int fields[] = {
        s.nCameraMode,      s.nImageSize,         s.nVideoSize,      s.nPictureNo,
        s.nVideoLength,     s.nTimeStamp,         s.nInterval,       s.nSenseLevel,
        s.nTimer1,          s.nSidePir,           s.nTimeLapse,      s.nLapseHour,
        s.nLapseMinute,     s.nLapseSecond,       s.nSetYear,        s.nSetMonth,
        s.nSetDay,          s.nSetHour,           s.nSetMinute,      s.nSetSecond,
        s.nTimer1StartHour, s.nTimer1StartMinute, s.nTimer1StopHour, s.nTimer1StopMinute,
        s.nSerialNo,        s.nSerialDigit1,      s.nSerialDigit2,   s.nSerialDigit3,
        s.nSerialDigit4,
    };
    for (size_t i = 0; i < std::size(fields); ++i)
        b[i] = low(fields[i]);
    b[29] = low(context.language);
    b[30] = low(context.tvMode);
    b[31] = low(s.nTimer2);
    b[36] = low(s.nSdCycle);
    b[51] = low(s.nSidePir);
}

void finishMenuBytes(uchar* b) {
    g_wCrc = 0;
    Crc16(b, kMenuChecksumRange);
    b[56] = low(static_cast<int>(g_wCrc));
    b[57] = low(static_cast<int>(g_wCrc >> 8));
    b[58] = 0x0D;
    b[59] = 0x0A;
}

QByteArray buildMenuFile(const CameraLayout& layout, const CameraForm& f, const CameraSettings& s,
                         int beepSound, const CameraFileContext& context) {
    uchar b[100];
    BuildMenuBytes(b, s, context);
    // Bytes 31..55 belong to each family; only the standard dialog keeps BuildMenuBytes' own.
    if (layout.kind != CameraDialogKind::Standard)
        std::memset(b + 31, 0, 25);
    switch (layout.kind) {
    case CameraDialogKind::Standard:
        putTimer2(b, 32, f);
        break;
    case CameraDialogKind::C140:
    case CameraDialogKind::C380:
        b[31] = low(beepSound);
        b[32] = low(s.nSdCycle);
        b[33] = low(s.nTimer2);
        putTimer2(b, 34, f);
        break;
    case CameraDialogKind::B450:
        b[31] = low(s.nTimer2);
        putTimer2(b, 32, f);
        b[36] = low(f.sdCycle);
        b[40] = low(f.longitudeDir);
        b[41] = low(f.longitudeDegrees);
        b[42] = low(f.longitudeMinutes);
        b[43] = low(f.longitudeSeconds);
        b[44] = low(f.latitudeDir);
        b[45] = low(f.latitudeDegrees);
        b[46] = low(f.latitudeMinutes);
        b[47] = low(f.latitudeSeconds);
        b[51] = low(s.nSidePir);
        break;
    case CameraDialogKind::B380:
        b[9] = 1;
        b[31] = low(s.nTimer2);
        putTimer2(b, 32, f);
        break;
    case CameraDialogKind::A270:
        b[9] = 0;
        b[31] = low(s.nTimer2);
        putTimer2(b, 32, f);
        for (int i = 0; i < 4; ++i)
            b[36 + i] = low(wirelessDigit(f.wirelessPassword, i));
        b[40] = low(f.wirelessSwitch);
        break;
    }
    b[48] = low(f.dateFormat);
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
    b[0] = b[1] = b[2] = b[3] = 0xFF;
    b[48] = 1;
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
