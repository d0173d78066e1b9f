#include "camera/menu_file.h"

#include "common/crc16.h"

#include <algorithm>
#include <cstring>

namespace {
uchar low(int value) {
    return static_cast<uchar>(value & 0xFF);
}

void convertClock(CameraSettings& s) {
    s.clockYear = std::clamp(s.clockYear, kMenuYearBase, kMenuLastYear);
    s.setYear = s.clockYear - kMenuYearBase;
    s.setMonth = s.clockMonth;
    s.setDay = s.clockDay;
    s.setHour = s.clockHour;
    s.setMinute = s.clockMinute;
    s.setSecond = s.clockSecond;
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

void storeControls(const CameraLayout& layout, const CameraForm& f, CameraSettings& s,
                   int& beepSound) {
    if (f.intervalUnit == 1)
        s.interval = f.interval;
    else if (f.intervalUnit == 0)
        s.interval = f.interval + kMenuSecondsFlag;
    s.cameraMode = f.cameraMode;
    s.imageSize = f.imageSize;
    s.videoSize = f.videoSize;
    s.pictureNo = f.pictureNo;
    s.videoLength = f.videoLength - 1;
    s.timeStamp = f.timeStamp;
    s.senseLevel = f.sensorLevel;
    s.timer1 = f.timer1;
    s.timer2 = f.timer2;
    s.timeLapse = f.timeLapse;
    s.lapseHour = f.lapseHour;
    s.lapseMinute = f.lapseMinute;
    s.lapseSecond = f.lapseSecond;
    s.clockYear = f.clock.year;
    s.clockMonth = f.clock.month;
    s.clockDay = f.clock.day;
    s.clockHour = f.clock.hour;
    s.clockMinute = f.clock.minute;
    s.clockSecond = f.clock.second;
    if (layout.clockEditable)
        parseClockText(f.clockText, f.dateFormat, s);
    convertClock(s);
    s.timer1StartHour = f.timer1StartHour;
    s.timer1StartMinute = f.timer1StartMinute;
    s.timer1StopHour = f.timer1StopHour;
    s.timer1StopMinute = f.timer1StopMinute;
    s.serialNo = f.serialNo;
    s.serialDigit1 = f.serialDigits[0];
    s.serialDigit2 = f.serialDigits[1];
    s.serialDigit3 = f.serialDigits[2];
    s.serialDigit4 = f.serialDigits[3];

    switch (layout.kind) {
    case CameraDialogKind::Standard:
        s.sidePir = f.sidePir;
        s.sdCycle = f.sdCycle;
        break;
    case CameraDialogKind::C140:
        s.sidePir = f.sidePir;
        s.sdCycle = f.sdCycle;
        beepSound = f.beepSound;
        break;
    case CameraDialogKind::C380:
        s.sidePir = 0;
        s.sdCycle = f.sdCycle;
        beepSound = f.beepSound;
        break;
    case CameraDialogKind::B450:
        s.sidePir = f.sidePir;
        break;
    case CameraDialogKind::B380:
        break;
    case CameraDialogKind::A270:
        s.sidePir = 0;
        break;
    }
}

void buildMenuBytes(uchar* b, const CameraSettings& s, const CameraFileContext& context) {
    std::memset(b, 0, 100);
    b[MenuOffset::CameraMode] = low(s.cameraMode);
    b[MenuOffset::ImageSize] = low(s.imageSize);
    b[MenuOffset::VideoSize] = low(s.videoSize);
    b[MenuOffset::PictureNo] = low(s.pictureNo);
    b[MenuOffset::VideoLength] = low(s.videoLength);
    b[MenuOffset::TimeStamp] = low(s.timeStamp);
    b[MenuOffset::Interval] = low(s.interval);
    b[MenuOffset::SensorLevel] = low(s.senseLevel);
    b[MenuOffset::Timer1] = low(s.timer1);
    b[MenuOffset::SidePir] = low(s.sidePir);
    b[MenuOffset::TimeLapse] = low(s.timeLapse);
    putBytes(b, MenuOffset::LapseTime, {s.lapseHour, s.lapseMinute, s.lapseSecond});
    putBytes(b, MenuOffset::Clock,
             {s.setYear, s.setMonth, s.setDay, s.setHour, s.setMinute, s.setSecond});
    putBytes(b, MenuOffset::Timer1Times,
             {s.timer1StartHour, s.timer1StartMinute, s.timer1StopHour, s.timer1StopMinute});
    b[MenuOffset::SerialNo] = low(s.serialNo);
    putBytes(b, MenuOffset::Serial,
             {s.serialDigit1, s.serialDigit2, s.serialDigit3, s.serialDigit4});
    b[MenuOffset::Language] = low(context.language);
    b[MenuOffset::TvMode] = low(context.tvMode);
    const MenuFamilyOffsets standard = menuFamilyOffsets(CameraDialogKind::Standard);
    b[standard.timer2] = low(s.timer2);
    b[standard.sdCycle] = low(s.sdCycle);
    b[MenuOffset::SidePirCopy] = low(s.sidePir);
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
    buildMenuBytes(b, s, context);
    // Bytes 31..55 belong to each family; only the standard dialog keeps buildMenuBytes' own.
    if (layout.kind != CameraDialogKind::Standard)
        std::memset(b + MenuOffset::FamilyStart, 0, MenuOffset::Checksum - MenuOffset::FamilyStart);
    const MenuFamilyOffsets at = menuFamilyOffsets(layout.kind);
    b[at.timer2] = low(s.timer2);
    putTimer2Times(b, at.timer2Times, f);
    switch (layout.kind) {
    case CameraDialogKind::Standard:
        break;
    case CameraDialogKind::C140:
    case CameraDialogKind::C380:
        b[at.beep] = low(beepSound);
        b[at.sdCycle] = low(s.sdCycle);
        break;
    case CameraDialogKind::B450:
        b[at.sdCycle] = low(f.sdCycle);
        putBytes(b, at.longitude,
                 {f.longitudeDir, f.longitudeDegrees, f.longitudeMinutes, f.longitudeSeconds});
        putBytes(b, at.latitude,
                 {f.latitudeDir, f.latitudeDegrees, f.latitudeMinutes, f.latitudeSeconds});
        b[MenuOffset::SidePirCopy] = low(s.sidePir);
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
    storeControls(layout, form, settings, beepSound);
    return buildMenuFile(layout, form, settings, beepSound, context);
}

QByteArray factoryMenuBytes() {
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
        return factoryMenuBytes();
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
        targets[0] = &s.clockMonth;
        targets[1] = &s.clockDay;
        targets[2] = &s.clockYear;
    } else if (dateFormat == 2) {
        targets[0] = &s.clockDay;
        targets[1] = &s.clockMonth;
        targets[2] = &s.clockYear;
    } else {
        targets[0] = &s.clockYear;
        targets[1] = &s.clockMonth;
        targets[2] = &s.clockDay;
    }
    targets[3] = &s.clockHour;
    targets[4] = &s.clockMinute;
    targets[5] = &s.clockSecond;
    for (int i = 0; i < count; ++i)
        *targets[i] = numbers[i];
}
