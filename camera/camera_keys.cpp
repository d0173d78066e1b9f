#include "camera/camera_keys.h"

#include "camera/camera_fields.h"
#include "camera/camera_rules.h"
#include "common/english_texts.h"
#include "common/key_builders.h"

#include <QRegularExpression>

namespace {
using Draft = CameraDraft;
using Key = SettingKey<Draft>;
using Offered = std::function<bool(const Draft&)>;
using Options = std::function<QStringList(const Draft&)>;

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

Key timeKey(const QString& name, int CameraForm::*hour, int CameraForm::*minute,
            int CameraForm::*second = nullptr) {
    const bool withSeconds = second != nullptr;
    const QString format = withSeconds ? QStringLiteral("HH:MM:SS") : QStringLiteral("HH:MM");
    return {name,
            format,
            alwaysOffered<Draft>,
            [=](Draft& draft, const QString& value) -> std::optional<QString> {
                const auto time = timeOfDay(value, withSeconds);
                if (!time)
                    return QStringLiteral("%1: \"%2\" is not %3 (hours 0..23, minutes%4 0..59)")
                        .arg(name, value, format,
                             withSeconds ? QStringLiteral(" and seconds") : QString());
                draft.form.*hour = time->hour;
                draft.form.*minute = time->minute;
                if (second)
                    draft.form.*second = time->second;
                return std::nullopt;
            },
            [=](const Draft& draft) -> std::optional<QJsonValue> {
                QString text =
                    twoDigits(draft.form.*hour) + QLatin1Char(':') + twoDigits(draft.form.*minute);
                if (second)
                    text += QLatin1Char(':') + twoDigits(draft.form.*second);
                return text;
            },
            {}};
}

// A list of the field table. Model lists are described, since they differ by model.
Key tableKey(const CameraField& field) {
    const Offered offered = [&field](const Draft& draft) { return isOffered(field, draft.layout); };
    const Options options = [&field](const Draft& draft) {
        return cameraFieldOptions(field, draft.layout, englishOptions);
    };
    const QString name = QString::fromLatin1(field.key);
    switch (field.kind) {
    case CameraFieldKind::Number:
        return numberKey<Draft>(name, field.range, field.member, offered);
    case CameraFieldKind::Count: {
        QStringList counts;
        for (qsizetype count = 1; count <= englishOptions(field.optionsKey).size(); ++count)
            counts << QString::number(count);
        return countKey<Draft>(name, joinedOptions(counts), options, field.member, offered);
    }
    case CameraFieldKind::List:
        break;
    }
    QString hint;
    switch (field.options) {
    case CameraOptions::ImageSizes:
        hint = QStringLiteral("a size of the model's list, e.g. 12MP");
        break;
    case CameraOptions::VideoSizes:
        hint = QStringLiteral("a size of the model's list, e.g. 1280x720");
        break;
    case CameraOptions::CameraModes:
    case CameraOptions::TextList:
        hint = joinedOptions(
            englishOptions(field.optionsKey == nullptr ? "camera.mode_list" : field.optionsKey));
        break;
    }
    return choiceKey<Draft>(name, hint, options, field.member, offered);
}

std::optional<QString> applySerial(Draft& draft, const QString& value) {
    const QStringList characters = serialCharacters();
    const QString serial = value.trimmed().toUpper();
    bool valid = serial.size() == 4;
    for (int position = 0; valid && position < 4; ++position) {
        const qsizetype index = characters.indexOf(serial.mid(position, 1));
        valid = index >= 0;
        if (valid)
            draft.form.serialDigits[static_cast<size_t>(position)] = static_cast<int>(index);
    }
    if (!valid)
        return QStringLiteral("serial: \"%1\" is not 4 characters of 0-9 and A-Z").arg(value);
    return std::nullopt;
}

std::optional<QJsonValue> serialOf(const Draft& draft) {
    const QStringList characters = serialCharacters();
    QString serial;
    for (const int digit : draft.form.serialDigits)
        serial += characters.value(digit);
    return serial;
}

struct CoordinateFields {
    int CameraForm::*direction;
    int CameraForm::*degrees;
    int CameraForm::*minutes;
    int CameraForm::*seconds;
};

// "E12:34:56": a direction letter of the dialog's list, then degrees, minutes and seconds. At
// the largest degree value the dialog allows no minutes or seconds.
Key coordinateKey(const QString& name, const char* directions, IntRange degreeRange,
                  CoordinateFields fields) {
    const QStringList letters = englishOptions(directions);
    const QString hint =
        QStringLiteral("%1 then %2:MM:SS, e.g. %3%4:34:56")
            .arg(joinedOptions(letters),
                 degreeRange.max >= 100 ? QStringLiteral("DDD") : QStringLiteral("DD"),
                 letters.value(0))
            .arg(degreeRange.max >= 100 ? 123 : 12);
    return {
        name,
        hint,
        [](const Draft& draft) { return draft.layout.hasCoordinates; },
        [=](Draft& draft, const QString& value) -> std::optional<QString> {
            static const QRegularExpression pattern(
                QStringLiteral("^([A-Za-z])\\s*(\\d{1,3}):(\\d{1,2}):(\\d{1,2})$"));
            const auto match = pattern.match(value.trimmed());
            const auto direction =
                match.hasMatch() ? optionIndex(letters, match.captured(1)) : std::nullopt;
            const int degrees = match.captured(2).toInt();
            const int minutes = match.captured(3).toInt();
            const int seconds = match.captured(4).toInt();
            // Refused where the dialog would correct what was typed.
            const Angle angle{degrees, minutes, seconds};
            const bool inRange = correctedDegrees(angle, degreeRange.max) == angle &&
                                 correctedArcPart(minutes, degrees, degreeRange.max) == minutes &&
                                 correctedArcPart(seconds, degrees, degreeRange.max) == seconds;
            if (!direction || !inRange)
                return QStringLiteral("%1: \"%2\" is not %3, at most %4:00:00")
                    .arg(name, value, hint, QString::number(degreeRange.max));
            draft.form.*fields.direction = *direction;
            draft.form.*fields.degrees = degrees;
            draft.form.*fields.minutes = minutes;
            draft.form.*fields.seconds = seconds;
            return std::nullopt;
        },
        [=](const Draft& draft) -> std::optional<QJsonValue> {
            return QStringLiteral("%1%2:%3:%4")
                .arg(letters.value(draft.form.*fields.direction))
                .arg(draft.form.*fields.degrees)
                .arg(twoDigits(draft.form.*fields.minutes), twoDigits(draft.form.*fields.seconds));
        },
        {}};
}

std::optional<QString> applyWirelessPassword(Draft& draft, const QString& value) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{0,4}$"));
    if (!digits.match(value.trimmed()).hasMatch())
        // The code itself is not repeated: it is a password, and this goes to the terminal.
        return QStringLiteral("wireless-password: the value is not 0 to 4 digits");
    draft.form.wirelessPassword = value.trimmed();
    return std::nullopt;
}

QList<Key> buildKeys() {
    QList<Key> keys;
    for (const CameraField& field : cameraFields())
        keys << tableKey(field);
    const auto offeredWith = [](bool CameraLayout::*part) {
        return [part](const Draft& draft) { return draft.layout.*part; };
    };
    keys << timeKey(QStringLiteral("time-lapse-period"), &CameraForm::lapseHour,
                    &CameraForm::lapseMinute, &CameraForm::lapseSecond)
         << timeKey(QStringLiteral("timer1-start"), &CameraForm::timer1StartHour,
                    &CameraForm::timer1StartMinute)
         << timeKey(QStringLiteral("timer1-stop"), &CameraForm::timer1StopHour,
                    &CameraForm::timer1StopMinute)
         << timeKey(QStringLiteral("timer2-start"), &CameraForm::timer2StartHour,
                    &CameraForm::timer2StartMinute)
         << timeKey(QStringLiteral("timer2-stop"), &CameraForm::timer2StopHour,
                    &CameraForm::timer2StopMinute)
         << Key{QStringLiteral("serial"),
                QStringLiteral("4 of 0-9 and A-Z"),
                alwaysOffered<Draft>,
                applySerial,
                serialOf,
                {}}
         << coordinateKey(QStringLiteral("longitude"), "camera.longitude_dir", kLongitudeRange,
                          {&CameraForm::longitudeDir, &CameraForm::longitudeDegrees,
                           &CameraForm::longitudeMinutes, &CameraForm::longitudeSeconds})
         << coordinateKey(QStringLiteral("latitude"), "camera.latitude_dir", kLatitudeRange,
                          {&CameraForm::latitudeDir, &CameraForm::latitudeDegrees,
                           &CameraForm::latitudeMinutes, &CameraForm::latitudeSeconds})
         << Key{QStringLiteral("wireless-password"),
                QStringLiteral("0 to 4 digits"),
                offeredWith(&CameraLayout::hasWirelessPassword),
                applyWirelessPassword,
                [](const Draft& draft) -> std::optional<QJsonValue> {
                    return draft.form.wirelessPassword;
                },
                [](const Draft&) { return true; }};
    return keys;
}
} // namespace

const QList<SettingKey<CameraDraft>>& cameraKeys() {
    static const QList<Key> keys = buildKeys();
    return keys;
}

std::optional<QString> checkCameraDraft(const CameraDraft& draft) {
    const CameraForm& form = draft.form;
    if (correctedInterval(form.interval, form.intervalUnit) != form.interval)
        return QStringLiteral("interval: %1 is outside %2 with interval-unit minute "
                              "(with interval-unit second: %3)")
            .arg(form.interval)
            .arg(rangeText(intervalRange(kIntervalUnitMinute)),
                 rangeText(intervalRange(kIntervalUnitSecond)));
    return std::nullopt;
}
