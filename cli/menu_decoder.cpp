#include "cli/menu_decoder.h"

#include "camera/menu_file.h"
#include "cli/english_texts.h"
#include "common/crc16.h"

namespace {
// Offsets of menu.dat as the camera reads them.
constexpr int kFamilyStart = 31;
constexpr int kDateFormatOffset = 48;
constexpr int kChecksumLow = 56;
constexpr int kYearBase = 2010;
constexpr int kSecondsFlag = 128; // the interval counts seconds from this value up

class MenuReader {
  public:
    explicit MenuReader(const QByteArray& bytes) : m_bytes(bytes) {}

    int at(int offset) const { return static_cast<uchar>(m_bytes.at(offset)); }

    QString twoDigits(int offset) const {
        return QStringLiteral("%1").arg(at(offset), 2, 10, QLatin1Char('0'));
    }

    QString timeOfDay(int offset, bool withSeconds) const {
        QString text = twoDigits(offset) + QLatin1Char(':') + twoDigits(offset + 1);
        if (withSeconds)
            text += QLatin1Char(':') + twoDigits(offset + 2);
        return text;
    }

    QString hex(int from, int to) const {
        return QString::fromLatin1(m_bytes.mid(from, to - from + 1).toHex(' ').toUpper());
    }

  private:
    QByteArray m_bytes;
};

QStringList onOff() {
    return englishOptions("camera.on_off");
}
QStringList offOn() {
    return englishOptions("camera.off_on");
}

void addTimer2(const MenuReader& r, int switchOffset, int timesOffset,
               QList<DecodedField>& fields) {
    fields << listField(QStringLiteral("timer2"), r.at(switchOffset), offOn())
           << textField(QStringLiteral("timer2-start"), r.timeOfDay(timesOffset, false))
           << textField(QStringLiteral("timer2-stop"), r.timeOfDay(timesOffset + 2, false));
}

QString coordinate(const MenuReader& r, int offset, const char* directions) {
    const QStringList letters = englishOptions(directions);
    return QStringLiteral("%1%2:%3:%4")
        .arg(letters.value(r.at(offset), QStringLiteral("?")))
        .arg(r.at(offset + 1))
        .arg(r.twoDigits(offset + 2), r.twoDigits(offset + 3));
}

QString wirelessPassword(const MenuReader& r, int offset) {
    QString digits;
    for (int i = 0; i < 4; ++i)
        digits += r.at(offset + i) <= 9 ? QString::number(r.at(offset + i)) : QStringLiteral("?");
    return digits;
}

void addFamilyFields(const MenuReader& r, const CameraLayout& layout, QList<DecodedField>& fields) {
    switch (layout.kind) {
    case CameraDialogKind::Standard:
        addTimer2(r, 31, 32, fields);
        if (layout.hasSdCycle)
            fields << listField(QStringLiteral("sd-cycle"), r.at(36), offOn());
        break;
    case CameraDialogKind::C140:
    case CameraDialogKind::C380:
        fields << listField(QStringLiteral("beep"), r.at(31), offOn())
               << listField(QStringLiteral("sd-cycle"), r.at(32), offOn());
        addTimer2(r, 33, 34, fields);
        break;
    case CameraDialogKind::B450:
        addTimer2(r, 31, 32, fields);
        fields << listField(QStringLiteral("sd-cycle"), r.at(36), offOn())
               << textField(QStringLiteral("longitude"), coordinate(r, 40, "camera.longitude_dir"))
               << textField(QStringLiteral("latitude"), coordinate(r, 44, "camera.latitude_dir"));
        break;
    case CameraDialogKind::B380:
        addTimer2(r, 31, 32, fields);
        break;
    case CameraDialogKind::A270:
        addTimer2(r, 31, 32, fields);
        fields << textField(QStringLiteral("wireless-password"), wirelessPassword(r, 36))
               << listField(QStringLiteral("wireless-password-switch"), r.at(40), offOn());
        break;
    }
}

QList<DecodedField> settingsFields(const MenuReader& r, const std::optional<CameraLayout>& layout) {
    const bool seconds = r.at(6) >= kSecondsFlag;
    const QStringList modes = englishOptions("camera.mode_list");
    const QStringList characters = serialCharacters();
    QString serial;
    for (int offset = 25; offset <= 28; ++offset)
        serial += characters.value(r.at(offset), QStringLiteral("?"));
    const QString clock = QStringLiteral("%1-%2-%3T%4:%5:%6")
                              .arg(kYearBase + r.at(14))
                              .arg(r.twoDigits(15), r.twoDigits(16), r.twoDigits(17),
                                   r.twoDigits(18), r.twoDigits(19));

    QList<DecodedField> fields{
        listField(QStringLiteral("mode"), r.at(0),
                  layout ? modes.mid(0, layout->cameraModeCount) : modes),
        listField(QStringLiteral("image-size"), r.at(1),
                  layout ? layout->imageSizes : QStringList()),
        listField(QStringLiteral("video-size"), r.at(2),
                  layout ? layout->videoSizes : QStringList()),
        numberField(QStringLiteral("pictures"), r.at(3) + 1),
        numberField(QStringLiteral("video-length"), r.at(4) + 1),
        listField(QStringLiteral("time-stamp"), r.at(5), onOff()),
        numberField(QStringLiteral("interval"), seconds ? r.at(6) - kSecondsFlag : r.at(6)),
        listField(QStringLiteral("interval-unit"), seconds ? 0 : 1,
                  englishOptions("camera.interval_unit")),
        listField(QStringLiteral("sensor-level"), r.at(7), englishOptions("camera.sensor_list")),
        listField(QStringLiteral("timer1"), r.at(8), offOn()),
    };
    if (!layout || layout->hasSidePir)
        fields << listField(QStringLiteral("side-pir"), r.at(9), offOn());
    fields << listField(QStringLiteral("time-lapse"), r.at(10), onOff())
           << textField(QStringLiteral("time-lapse-period"), r.timeOfDay(11, true))
           << textField(QStringLiteral("clock"), clock)
           << textField(QStringLiteral("timer1-start"), r.timeOfDay(20, false))
           << textField(QStringLiteral("timer1-stop"), r.timeOfDay(22, false))
           << listField(QStringLiteral("serial-number"), r.at(24), offOn())
           << textField(QStringLiteral("serial"), serial)
           << numberField(QStringLiteral("language"), r.at(29), languageName(r.at(29)))
           << numberField(QStringLiteral("tv-mode"), r.at(30))
           << listField(QStringLiteral("date-format"), r.at(kDateFormatOffset),
                        englishOptions("camera.date_format_list"));
    if (layout)
        addFamilyFields(r, *layout, fields);
    else
        fields << textField(QStringLiteral("family-bytes"),
                            QStringLiteral("31..47: %1; 49..55: %2 (give --model to name them)")
                                .arg(r.hex(kFamilyStart, kDateFormatOffset - 1),
                                     r.hex(kDateFormatOffset + 1, kChecksumLow - 1)));
    return fields;
}
} // namespace

DecodedFile decodeMenuFile(const QByteArray& bytes, const std::optional<CameraLayout>& layout) {
    DecodedFile file;
    file.kind = QString::fromLatin1(kMenuFileName);
    if (bytes.size() != kMenuFileSize) {
        file.problem = QStringLiteral("%1: the file has %2 bytes; menu.dat has exactly %3")
                           .arg(bytes.size() < kMenuFileSize ? QStringLiteral("truncated")
                                                             : QStringLiteral("not a menu.dat"))
                           .arg(bytes.size())
                           .arg(kMenuFileSize);
        return file;
    }
    const MenuReader reader(bytes);
    if (reader.at(kMenuFileSize - 2) != 0x0D || reader.at(kMenuFileSize - 1) != 0x0A) {
        file.problem = QStringLiteral("not a menu.dat: it does not end in CR LF");
        return file;
    }
    g_wCrc = 0;
    Crc16(reinterpret_cast<const uchar*>(bytes.constData()), kMenuChecksumRange);
    const auto computed = static_cast<quint16>(g_wCrc & 0xFFFF);
    const auto stored =
        static_cast<quint16>(reader.at(kChecksumLow) | (reader.at(kChecksumLow + 1) << 8));
    file.valid = computed == stored;
    if (!file.valid)
        file.problem = QStringLiteral("checksum mismatch: the file holds %1, its bytes give %2")
                           .arg(hexWord(stored), hexWord(computed));
    if (bytes == FactoryMenuBytes()) {
        file.form = QStringLiteral("factory");
        return file;
    }
    file.form = QStringLiteral("settings");
    file.fields = settingsFields(reader, layout);
    return file;
}
