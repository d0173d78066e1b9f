// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/menu_reader.h"

#include "camera/menu_file.h"
#include "common/crc16.h"

namespace {
// Gives the file's bytes as unsigned numbers by offset. It does not check offsets itself:
// readMenuFile builds one only once the size is known to be 60, and callers must keep -1 offsets
// away from it.
class MenuBytes {
  public:
    explicit MenuBytes(const QByteArray& bytes) : m_bytes(bytes) {}

    // A plain char may be signed; without the cast a stored 133 could read as -123 and an interval
    // in seconds would pass for minutes.
    int at(int offset) const { return static_cast<uchar>(m_bytes.at(offset)); }

    // The low byte comes first: 0x34 followed by 0x12 gives 0x1234.
    quint16 word(int offset) const {
        return static_cast<quint16>(at(offset) | at(offset + 1) << 8);
    }

    // Both ends are included, so 31 to 47 takes 17 bytes.
    StoredBytes stored(int first, int last) const {
        return {first, m_bytes.mid(first, last - first + 1)};
    }

    // Fills the values from consecutive bytes, so the order of the pointers must be the order in
    // the file.
    void readInto(int offset, std::initializer_list<int*> values) const {
        for (int* value : values)
            *value = at(offset++);
    }

  private:
    QByteArray m_bytes;
};

// Returns an empty text for a file of the right shape. The size is tested first because the line
// end is read at fixed offsets that a shorter file does not have.
QString shapeProblem(const QByteArray& bytes) {
    if (bytes.size() != kMenuFileSize)
        return QStringLiteral("%1: the file has %2 bytes; menu.dat has exactly %3")
            .arg(bytes.size() < kMenuFileSize ? QStringLiteral("truncated")
                                              : QStringLiteral("not a menu.dat"))
            .arg(bytes.size())
            .arg(kMenuFileSize);
    if (bytes.at(MenuOffset::LineEnd) != '\r' || bytes.at(MenuOffset::LineEnd + 1) != '\n')
        return QStringLiteral("not a menu.dat: it does not end in CR LF");
    return QString();
}

void readCommonValues(const MenuBytes& file, CameraForm& form) {
    form.cameraMode = file.at(MenuOffset::CameraMode);
    form.imageSize = file.at(MenuOffset::ImageSize);
    form.videoSize = file.at(MenuOffset::VideoSize);
    form.pictureNo = file.at(MenuOffset::PictureNo);
    // The length is stored less one: a byte of 9 means 10 seconds and 0 means one second.
    form.videoLength = file.at(MenuOffset::VideoLength) + 1;
    form.timeStamp = file.at(MenuOffset::TimeStamp);
    const int interval = file.at(MenuOffset::Interval);
    // One byte holds both number and unit. 133 gives 5 with unit 0, seconds; 5 stays 5 with unit
    // 1, minutes.
    const bool seconds = interval >= kMenuSecondsFlag;
    form.intervalUnit = seconds ? 0 : 1;
    form.interval = seconds ? interval - kMenuSecondsFlag : interval;
    form.sensorLevel = file.at(MenuOffset::SensorLevel);
    form.timer1 = file.at(MenuOffset::Timer1);
    form.sidePir = file.at(MenuOffset::SidePir);
    form.timeLapse = file.at(MenuOffset::TimeLapse);
    file.readInto(MenuOffset::LapseTime, {&form.lapseHour, &form.lapseMinute, &form.lapseSecond});
    ClockReading& clock = form.clock;
    file.readInto(MenuOffset::Clock, {&clock.year, &clock.month, &clock.day, &clock.hour,
                                      &clock.minute, &clock.second});
    // A stored 14 becomes 2024. This has to happen before the clock text is formatted below.
    clock.year += kMenuYearBase;
    file.readInto(MenuOffset::Timer1Times, {&form.timer1StartHour, &form.timer1StartMinute,
                                            &form.timer1StopHour, &form.timer1StopMinute});
    form.serialNo = file.at(MenuOffset::SerialNo);
    for (int index = 0; index < int(form.serialDigits.size()); ++index)
        form.serialDigits[size_t(index)] = file.at(MenuOffset::Serial + index);
    form.dateFormat = file.at(MenuOffset::DateFormat);
    // Comes last because it needs both the full clock and the date format just read.
    form.clockText = formatClock(clock, form.dateFormat);
}

// A stored digit above 9 cannot come from the dialog; it shows as "?".
QString wirelessPassword(const MenuBytes& file, int offset) {
    QString digits;
    // The result has four characters whatever is stored: bytes 1, 12, 3, 4 give "1?34".
    for (int index = 0; index < kWirelessPasswordDigits; ++index) {
        const int digit = file.at(offset + index);
        digits += digit <= 9 ? QString::number(digit) : QStringLiteral("?");
    }
    return digits;
}

// The second timer is read without a test because every family has it. The other offsets may be
// -1, which must not reach file.at(); a value the family does not keep stays as the form had it.
void readFamilyValues(const MenuBytes& file, CameraDialogKind kind, CameraForm& form) {
    const MenuFamilyOffsets at = menuFamilyOffsets(kind);
    form.timer2 = file.at(at.timer2);
    file.readInto(at.timer2Times, {&form.timer2StartHour, &form.timer2StartMinute,
                                   &form.timer2StopHour, &form.timer2StopMinute});
    if (at.beep >= 0)
        form.beepSound = file.at(at.beep);
    if (at.sdCycle >= 0)
        form.sdCycle = file.at(at.sdCycle);
    if (at.longitude >= 0)
        file.readInto(at.longitude, {&form.longitudeDir, &form.longitudeDegrees,
                                     &form.longitudeMinutes, &form.longitudeSeconds});
    if (at.latitude >= 0)
        file.readInto(at.latitude, {&form.latitudeDir, &form.latitudeDegrees, &form.latitudeMinutes,
                                    &form.latitudeSeconds});
    if (at.wirelessPassword >= 0)
        form.wirelessPassword = wirelessPassword(file, at.wirelessPassword);
    if (at.wirelessSwitch >= 0)
        form.wirelessSwitch = file.at(at.wirelessSwitch);
}
} // namespace

// Checks the shape, then the checksum, then tells the factory form from settings. Only a wrong
// shape or the factory form ends the reading early, so a caller must look at wellFormed, form and
// valid before using the values.
MenuFileReading readMenuFile(const QByteArray& bytes, const std::optional<CameraLayout>& layout) {
    MenuFileReading reading;
    reading.problem = shapeProblem(bytes);
    if (!reading.problem.isEmpty())
        return reading;
    reading.wellFormed = true;
    const MenuBytes file(bytes);
    const quint16 computed = crc16Xmodem(QByteArrayView(bytes).first(kMenuChecksumRange));
    const quint16 stored = file.word(MenuOffset::Checksum);
    reading.valid = computed == stored;
    // Reading goes on after a mismatch, so the values of a damaged file can still be shown beside
    // the problem.
    if (!reading.valid)
        reading.problem = QStringLiteral("checksum mismatch: the file holds %1, its bytes give %2")
                              .arg(checksumText(stored), checksumText(computed));
    // The whole file is compared, checksum and line end included; a file one byte off the factory
    // form is read as settings.
    if (bytes == factoryMenuBytes()) {
        reading.form = MenuFileForm::Factory;
        return reading;
    }
    reading.context.language = file.at(MenuOffset::Language);
    reading.context.tvMode = file.at(MenuOffset::TvMode);
    readCommonValues(file, reading.values);
    if (layout)
        readFamilyValues(file, layout->kind, reading.values);
    // Two runs, 31..47 and 49..55, leave out the date format at 48, which all families share.
    reading.familyBytes = {file.stored(MenuOffset::FamilyStart, MenuOffset::DateFormat - 1),
                           file.stored(MenuOffset::DateFormat + 1, MenuOffset::Checksum - 1)};
    return reading;
}
