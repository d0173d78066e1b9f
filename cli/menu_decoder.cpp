/*
 * Turns the bytes of a menu.dat into the named fields that inspect lists. The bytes go through
 * readMenuFile, and its form values are then written out as fields: first those of the camera
 * field table, then the times, clock, serial and context values, and last the part that depends on
 * the camera family. The optional layout steers both the reading and the listing: with it the
 * family's fields get names, without it their bytes are shown in hex. A malformed or factory file
 * stops early and has no fields.
 */
#include "cli/menu_decoder.h"

#include "camera/camera_fields.h"
#include "camera/menu_file.h"
#include "camera/menu_reader.h"
#include "common/english_texts.h"

namespace {
// Two is a minimum width: 7 becomes "07", while an out-of-range 123 from a damaged file stays
// "123" and remains visible.
QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString timeOfDay(int hour, int minute) {
    return twoDigits(hour) + QLatin1Char(':') + twoDigits(minute);
}

// A direction outside the list shows as "?" instead of failing. Degrees are not padded, minutes
// and seconds are: direction -1 with 9, 5 and 7 gives "?9:05:07".
QString coordinate(const char* directions, int direction, int degrees, int minutes, int seconds) {
    return QStringLiteral("%1%2:%3:%4")
        .arg(englishOptions(directions).value(direction, QStringLiteral("?")))
        .arg(degrees)
        .arg(twoDigits(minutes), twoDigits(seconds));
}

// The list and number settings of the field table. Without a layout the lists of the model
// are unknown and the family's own bytes are not read.
void addTableFields(const CameraForm& form, const std::optional<CameraLayout>& layout,
                    QList<DecodedField>& fields) {
    // Without a layout every mode is named and the model's size lists are empty.
    const CameraLayout anyLayout = layout.value_or(CameraLayout{});
    for (const CameraField& field : cameraFields()) {
        // With a layout, the fields that its dialog does not offer are left out. Without one, the
        // family-placed fields are left out, because their bytes were not read and the form holds
        // no real values for them.
        if (layout ? !isOffered(field, *layout) : field.familyPlaced)
            continue;
        const QString key = QString::fromLatin1(field.key);
        const int value = form.*field.member;
        switch (field.kind) {
        case CameraFieldKind::Number:
            fields << numberField(key, value);
            break;
        case CameraFieldKind::Count:
            // The form keeps a count as a position from 0, so position 0 is shown as 1. This
            // undoes the subtraction that countKey makes when the value is set.
            fields << numberField(key, value + 1);
            break;
        case CameraFieldKind::List:
            fields << listField(key, value, cameraFieldOptions(field, anyLayout, englishOptions));
            break;
        }
    }
}

// Needs a known layout; settingsFields lists the raw family bytes instead when there is none.
void addFamilyFields(const CameraForm& form, const CameraLayout& layout,
                     QList<DecodedField>& fields) {
    fields << textField(QStringLiteral("timer2-start"),
                        timeOfDay(form.timer2StartHour, form.timer2StartMinute))
           << textField(QStringLiteral("timer2-stop"),
                        timeOfDay(form.timer2StopHour, form.timer2StopMinute));
    if (layout.hasCoordinates)
        fields << textField(QStringLiteral("longitude"),
                            coordinate("camera.longitude_dir", form.longitudeDir,
                                       form.longitudeDegrees, form.longitudeMinutes,
                                       form.longitudeSeconds))
               << textField(QStringLiteral("latitude"),
                            coordinate("camera.latitude_dir", form.latitudeDir,
                                       form.latitudeDegrees, form.latitudeMinutes,
                                       form.latitudeSeconds));
    // The last argument marks the text as secret, so the flag travels with the field to whoever
    // prints it.
    if (layout.hasWirelessPassword)
        fields << textField(QStringLiteral("wireless-password"), form.wirelessPassword, true);
}

// Both ends of a range are inclusive, hence the minus one: three bytes at offset 31 give "31..33:
// 0A 00 FF". Runs are joined with "; ".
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
    const QStringList characters = serialCharacters();
    QString serial;
    // Each digit is a position in serialCharacters(); one outside it becomes "?", so the text
    // keeps its length and shows which place is bad.
    for (const int digit : form.serialDigits)
        serial += characters.value(digit, QStringLiteral("?"));
    const ClockReading& clock = form.clock;
    // Month to second are padded and the year is not, so 2015, 3, 9, 8, 5, 0 reads
    // "2015-03-09T08:05:00".
    const QString clockText =
        QStringLiteral("%1-%2-%3T%4:%5:%6")
            .arg(clock.year)
            .arg(twoDigits(clock.month), twoDigits(clock.day), twoDigits(clock.hour),
                 twoDigits(clock.minute), twoDigits(clock.second));
    const int language = reading.context.language;

    QList<DecodedField> fields;
    addTableFields(form, layout, fields);
    fields << textField(QStringLiteral("time-lapse-period"),
                        timeOfDay(form.lapseHour, form.lapseMinute) + QLatin1Char(':') +
                            twoDigits(form.lapseSecond))
           << textField(QStringLiteral("clock"), clockText)
           << textField(QStringLiteral("timer1-start"),
                        timeOfDay(form.timer1StartHour, form.timer1StartMinute))
           << textField(QStringLiteral("timer1-stop"),
                        timeOfDay(form.timer1StopHour, form.timer1StopMinute))
           << textField(QStringLiteral("serial"), serial)
           << numberField(QStringLiteral("language"), language, languageName(language))
           << numberField(QStringLiteral("tv-mode"), reading.context.tvMode);
    // The family part comes last and takes one of two shapes: named fields with a layout, or a
    // single hex field that tells the user to give the model.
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
    DecodedFile file = decodedFileOf(kMenuFileName, reading);
    // The values of a malformed reading mean nothing, so the file goes back without a form or
    // fields.
    if (!reading.wellFormed)
        return file;
    // A factory file is named as such and ends here; its values are not listed as settings.
    if (reading.form == MenuFileForm::Factory) {
        file.form = QStringLiteral("factory");
        return file;
    }
    file.form = QStringLiteral("settings");
    file.fields = settingsFields(reading, layout);
    return file;
}
