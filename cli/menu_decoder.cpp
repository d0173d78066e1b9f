#include "cli/menu_decoder.h"

#include "camera/menu_file.h"
#include "camera/menu_reader.h"
#include "cli/english_texts.h"

namespace {
QStringList onOff() {
    return englishOptions("camera.on_off");
}
QStringList offOn() {
    return englishOptions("camera.off_on");
}

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString timeOfDay(int hour, int minute) {
    return twoDigits(hour) + QLatin1Char(':') + twoDigits(minute);
}

void addTimer2(const CameraForm& form, QList<DecodedField>& fields) {
    fields << listField(QStringLiteral("timer2"), form.timer2, offOn())
           << textField(QStringLiteral("timer2-start"),
                        timeOfDay(form.timer2StartHour, form.timer2StartMinute))
           << textField(QStringLiteral("timer2-stop"),
                        timeOfDay(form.timer2StopHour, form.timer2StopMinute));
}

QString coordinate(const char* directions, int direction, int degrees, int minutes, int seconds) {
    return QStringLiteral("%1%2:%3:%4")
        .arg(englishOptions(directions).value(direction, QStringLiteral("?")))
        .arg(degrees)
        .arg(twoDigits(minutes), twoDigits(seconds));
}

void addFamilyFields(const CameraForm& form, const CameraLayout& layout,
                     QList<DecodedField>& fields) {
    switch (layout.kind) {
    case CameraDialogKind::Standard:
        addTimer2(form, fields);
        if (layout.hasSdCycle)
            fields << listField(QStringLiteral("sd-cycle"), form.sdCycle, offOn());
        break;
    case CameraDialogKind::C140:
    case CameraDialogKind::C380:
        fields << listField(QStringLiteral("beep"), form.beepSound, offOn())
               << listField(QStringLiteral("sd-cycle"), form.sdCycle, offOn());
        addTimer2(form, fields);
        break;
    case CameraDialogKind::B450:
        addTimer2(form, fields);
        fields << listField(QStringLiteral("sd-cycle"), form.sdCycle, offOn())
               << textField(QStringLiteral("longitude"),
                            coordinate("camera.longitude_dir", form.longitudeDir,
                                       form.longitudeDegrees, form.longitudeMinutes,
                                       form.longitudeSeconds))
               << textField(QStringLiteral("latitude"),
                            coordinate("camera.latitude_dir", form.latitudeDir,
                                       form.latitudeDegrees, form.latitudeMinutes,
                                       form.latitudeSeconds));
        break;
    case CameraDialogKind::B380:
        addTimer2(form, fields);
        break;
    case CameraDialogKind::A270:
        addTimer2(form, fields);
        fields << textField(QStringLiteral("wireless-password"), form.wirelessPassword)
               << listField(QStringLiteral("wireless-password-switch"), form.wirelessSwitch,
                            offOn());
        break;
    }
}

QString storedBytesText(const QList<StoredBytes>& runs) {
    QStringList parts;
    for (const StoredBytes& run : runs)
        parts << QStringLiteral("%1..%2: %3")
                     .arg(run.offset)
                     .arg(run.offset + run.bytes.size() - 1)
                     .arg(QString::fromLatin1(run.bytes.toHex(' ').toUpper()));
    return parts.join(QStringLiteral("; "));
}

QList<DecodedField> settingsFields(const MenuFileReading& reading,
                                   const std::optional<CameraLayout>& layout) {
    const CameraForm& form = reading.values;
    const QStringList modes = englishOptions("camera.mode_list");
    const QStringList characters = serialCharacters();
    QString serial;
    for (const int digit : form.serialDigits)
        serial += characters.value(digit, QStringLiteral("?"));
    const ClockReading& clock = form.clock;
    const QString clockText =
        QStringLiteral("%1-%2-%3T%4:%5:%6")
            .arg(clock.year)
            .arg(twoDigits(clock.month), twoDigits(clock.day), twoDigits(clock.hour),
                 twoDigits(clock.minute), twoDigits(clock.second));
    const int language = reading.context.language;

    QList<DecodedField> fields{
        listField(QStringLiteral("mode"), form.cameraMode,
                  layout ? modes.mid(0, layout->cameraModeCount) : modes),
        listField(QStringLiteral("image-size"), form.imageSize,
                  layout ? layout->imageSizes : QStringList()),
        listField(QStringLiteral("video-size"), form.videoSize,
                  layout ? layout->videoSizes : QStringList()),
        numberField(QStringLiteral("pictures"), form.pictureNo + 1),
        numberField(QStringLiteral("video-length"), form.videoLength),
        listField(QStringLiteral("time-stamp"), form.timeStamp, onOff()),
        numberField(QStringLiteral("interval"), form.interval),
        listField(QStringLiteral("interval-unit"), form.intervalUnit,
                  englishOptions("camera.interval_unit")),
        listField(QStringLiteral("sensor-level"), form.sensorLevel,
                  englishOptions("camera.sensor_list")),
        listField(QStringLiteral("timer1"), form.timer1, offOn()),
    };
    if (!layout || layout->hasSidePir)
        fields << listField(QStringLiteral("side-pir"), form.sidePir, offOn());
    fields << listField(QStringLiteral("time-lapse"), form.timeLapse, onOff())
           << textField(QStringLiteral("time-lapse-period"),
                        timeOfDay(form.lapseHour, form.lapseMinute) + QLatin1Char(':') +
                            twoDigits(form.lapseSecond))
           << textField(QStringLiteral("clock"), clockText)
           << textField(QStringLiteral("timer1-start"),
                        timeOfDay(form.timer1StartHour, form.timer1StartMinute))
           << textField(QStringLiteral("timer1-stop"),
                        timeOfDay(form.timer1StopHour, form.timer1StopMinute))
           << listField(QStringLiteral("serial-number"), form.serialNo, offOn())
           << textField(QStringLiteral("serial"), serial)
           << numberField(QStringLiteral("language"), language, languageName(language))
           << numberField(QStringLiteral("tv-mode"), reading.context.tvMode)
           << listField(QStringLiteral("date-format"), form.dateFormat,
                        englishOptions("camera.date_format_list"));
    if (layout)
        addFamilyFields(form, *layout, fields);
    else
        fields << textField(QStringLiteral("family-bytes"),
                            QStringLiteral("%1 (give --model to name them)")
                                .arg(storedBytesText(reading.familyBytes)));
    return fields;
}
} // namespace

DecodedFile decodeMenuFile(const QByteArray& bytes, const std::optional<CameraLayout>& layout) {
    const MenuFileReading reading = readMenuFile(bytes, layout);
    DecodedFile file;
    file.kind = QString::fromLatin1(kMenuFileName);
    file.valid = reading.valid;
    file.problem = reading.problem;
    if (!reading.wellFormed)
        return file;
    if (reading.form == MenuFileForm::Factory) {
        file.form = QStringLiteral("factory");
        return file;
    }
    file.form = QStringLiteral("settings");
    file.fields = settingsFields(reading, layout);
    return file;
}
