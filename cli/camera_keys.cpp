/*
 * Builds the table of setting keys through which text values are written into a camera draft. Each
 * key pairs a name and a format hint with a test of whether the draft offers it and a function
 * that parses the value; that function returns nullopt on success, else the message to show.
 * Choices and plain numbers come from shared builders, while values with a syntax of their own are
 * parsed here. `checkCameraDraft` covers what no single key can judge, the interval together with
 * its unit, so it belongs after the keys have been applied.
 */
#include "cli/camera_keys.h"

#include "camera/camera_rules.h"
#include "cli/english_texts.h"
#include "cli/key_builders.h"

#include <QRegularExpression>

namespace {
using Draft = CameraDraft;
using Key = SettingKey<Draft>;
using Offered = std::function<bool(const Draft&)>;
using Options = std::function<QStringList(const Draft&)>;

// The lambda keeps the pointer, not the text, so `list` must outlive the key; the callers pass
// string literals. The draft is ignored, as these options do not depend on the model.
Options fixedList(const char* list) {
    return [list](const Draft&) { return englishOptions(list); };
}

// The fields do not share one order of options: some keys pass "camera.on_off", others
// "camera.off_on". A new key needs the list that matches the indexes of its field, or its two
// states are swapped.
Key onOffKey(const QString& name, const char* list, int CameraForm::*field,
             Offered offered = alwaysOffered<Draft>) {
    return choiceKey<Draft>(name, QStringLiteral("on|off"), fixedList(list), field, offered);
}

// Leaving `second` null makes an HH:MM key; giving it makes an HH:MM:SS key. One flag drives the
// parser, the hint and the error text, so the three agree.
Key timeKey(const QString& name, int CameraForm::*hour, int CameraForm::*minute,
            int CameraForm::*second = nullptr) {
    const bool withSeconds = second != nullptr;
    const QString format = withSeconds ? QStringLiteral("HH:MM:SS") : QStringLiteral("HH:MM");
    return {name, format, alwaysOffered<Draft>,
            [=](Draft& draft, const QString& value) -> std::optional<QString> {
                const auto time = timeOfDay(value, withSeconds);
                if (!time)
                    return QStringLiteral("%1: \"%2\" is not %3 (hours 0..23, minutes%4 0..59)")
                        .arg(name, value, format,
                             withSeconds ? QStringLiteral(" and seconds") : QString());
                // Reached only with a fully parsed time, so a refused value leaves the draft as it
                // was.
                draft.form.*hour = time->hour;
                draft.form.*minute = time->minute;
                if (second)
                    draft.form.*second = time->second;
                return std::nullopt;
            }};
}

std::optional<QString> applyPictures(Draft& draft, const QString& value) {
    constexpr IntRange pictures{1, 3};
    const auto count = numberInRange(value, pictures);
    if (!count)
        return outOfRangeMessage(QStringLiteral("pictures"), value, pictures);
    // The form holds a zero-based choice: "1" is stored as 0 and "3" as 2.
    draft.form.pictureNo = *count - 1;
    return std::nullopt;
}

// Each character is stored as its position in `serialCharacters()`, not as its code. Case and
// surrounding blanks do not matter: " ab12 " is read as AB12.
std::optional<QString> applySerial(Draft& draft, const QString& value) {
    const QStringList characters = serialCharacters();
    const QString serial = value.trimmed().toUpper();
    bool valid = serial.size() == 4;
    for (int i = 0; valid && i < 4; ++i) {
        const qsizetype index = characters.indexOf(serial.mid(i, 1));
        valid = index >= 0;
        if (valid)
            draft.form.serialDigits[static_cast<size_t>(i)] = static_cast<int>(index);
    }
    if (!valid)
        return QStringLiteral("serial: \"%1\" is not 4 characters of 0-9 and A-Z").arg(value);
    return std::nullopt;
}

// The four members share one type, so the compiler cannot notice a mix-up: initialisers must keep
// the order direction, degrees, minutes, seconds.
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
    // With a maximum of 180 and "E" as the first letter the hint ends in "E123:34:56"; with 90 it
    // shows DD and 12 degrees. `value(0)` gives empty text if the list is empty, where an index
    // would be out of range.
    const QString hint =
        QStringLiteral("%1 then %2:MM:SS, e.g. %3%4:34:56")
            .arg(joinedOptions(letters),
                 degreeRange.max >= 100 ? QStringLiteral("DDD") : QStringLiteral("DD"),
                 letters.value(0))
            .arg(degreeRange.max >= 100 ? 123 : 12);
    return {name, hint, [](const Draft& draft) { return draft.layout.hasCoordinates; },
            [=](Draft& draft, const QString& value) -> std::optional<QString> {
                // No number has more than three digits, so `toInt` below cannot overflow.
                static const QRegularExpression pattern(
                    QStringLiteral("^([A-Za-z])\\s*(\\d{1,3}):(\\d{1,2}):(\\d{1,2})$"));
                const auto match = pattern.match(value.trimmed());
                const auto direction =
                    match.hasMatch() ? optionIndex(letters, match.captured(1)) : std::nullopt;
                // Without a match the captures are empty and the numbers come out as 0, which
                // looks in range; the missing `direction` is what refuses such a value.
                const int degrees = match.captured(2).toInt();
                const int minutes = match.captured(3).toInt();
                const int seconds = match.captured(4).toInt();
                // With a maximum of 180, 180:00:00 passes and 180:00:01 is refused, while at 179
                // degrees the minutes and seconds only have to keep to `kMinuteRange`.
                const bool inRange = degrees <= degreeRange.max && minutes <= kMinuteRange.max &&
                                     seconds <= kMinuteRange.max &&
                                     (degrees < degreeRange.max || (minutes == 0 && seconds == 0));
                if (!direction || !inRange)
                    return QStringLiteral("%1: \"%2\" is not %3, at most %4:00:00")
                        .arg(name, value, hint)
                        .arg(degreeRange.max);
                draft.form.*fields.direction = *direction;
                draft.form.*fields.degrees = degrees;
                draft.form.*fields.minutes = minutes;
                draft.form.*fields.seconds = seconds;
                return std::nullopt;
            }};
}

std::optional<QString> applyWirelessPassword(Draft& draft, const QString& value) {
    // The pattern allows no digits at all, so an empty value clears the password. It is stored as
    // text, not as a number, which keeps leading zeros: "0042" stays "0042".
    static const QRegularExpression digits(QStringLiteral("^[0-9]{0,4}$"));
    if (!digits.match(value.trimmed()).hasMatch())
        return QStringLiteral("wireless-password: \"%1\" is not 0 to 4 digits").arg(value);
    draft.form.wirelessPassword = value.trimmed();
    return std::nullopt;
}

QList<Key> buildKeys() {
    // These tests read the layout of the draft they are given on each call, so one table serves
    // different models.
    const Offered hasSidePir = [](const Draft& d) { return d.layout.hasSidePir; };
    const Offered hasSdCycle = [](const Draft& d) { return d.layout.hasSdCycle; };
    const Offered hasBeep = [](const Draft& d) { return d.layout.hasBeepSound; };
    const Offered hasWireless = [](const Draft& d) { return d.layout.hasWirelessPassword; };
    return {
        choiceKey<Draft>(
            QStringLiteral("mode"), QStringLiteral("Camera|Video|Camera+Video"),
            [](const Draft& d) {
                // The modes of a model are the start of the full list: with a count of 2 the first
                // two are offered, and an index means the same mode whatever the count.
                return englishOptions("camera.mode_list").mid(0, d.layout.cameraModeCount);
            },
            &CameraForm::cameraMode),
        choiceKey<Draft>(
            QStringLiteral("image-size"), QStringLiteral("a size of the model's list, e.g. 12MP"),
            [](const Draft& d) { return d.layout.imageSizes; }, &CameraForm::imageSize),
        choiceKey<Draft>(
            QStringLiteral("video-size"),
            QStringLiteral("a size of the model's list, e.g. 1280x720"),
            [](const Draft& d) { return d.layout.videoSizes; }, &CameraForm::videoSize),
        {QStringLiteral("pictures"), QStringLiteral("1|2|3"), alwaysOffered<Draft>, applyPictures},
        numberKey<Draft>(QStringLiteral("video-length"), kVideoLengthRange,
                         &CameraForm::videoLength),
        onOffKey(QStringLiteral("time-stamp"), "camera.on_off", &CameraForm::timeStamp),
        numberKey<Draft>(QStringLiteral("interval"), kIntervalRange, &CameraForm::interval),
        choiceKey<Draft>(QStringLiteral("interval-unit"), QStringLiteral("second|minute"),
                         fixedList("camera.interval_unit"), &CameraForm::intervalUnit),
        choiceKey<Draft>(QStringLiteral("sensor-level"), QStringLiteral("normal|high|low|off"),
                         fixedList("camera.sensor_list"), &CameraForm::sensorLevel),
        onOffKey(QStringLiteral("side-pir"), "camera.off_on", &CameraForm::sidePir, hasSidePir),
        onOffKey(QStringLiteral("time-lapse"), "camera.on_off", &CameraForm::timeLapse),
        timeKey(QStringLiteral("time-lapse-period"), &CameraForm::lapseHour,
                &CameraForm::lapseMinute, &CameraForm::lapseSecond),
        onOffKey(QStringLiteral("timer1"), "camera.off_on", &CameraForm::timer1),
        timeKey(QStringLiteral("timer1-start"), &CameraForm::timer1StartHour,
                &CameraForm::timer1StartMinute),
        timeKey(QStringLiteral("timer1-stop"), &CameraForm::timer1StopHour,
                &CameraForm::timer1StopMinute),
        onOffKey(QStringLiteral("timer2"), "camera.off_on", &CameraForm::timer2),
        timeKey(QStringLiteral("timer2-start"), &CameraForm::timer2StartHour,
                &CameraForm::timer2StartMinute),
        timeKey(QStringLiteral("timer2-stop"), &CameraForm::timer2StopHour,
                &CameraForm::timer2StopMinute),
        onOffKey(QStringLiteral("serial-number"), "camera.off_on", &CameraForm::serialNo),
        {QStringLiteral("serial"), QStringLiteral("4 of 0-9 and A-Z"), alwaysOffered<Draft>,
         applySerial},
        choiceKey<Draft>(QStringLiteral("date-format"), QStringLiteral("YYMMDD|MMDDYY|DDMMYY"),
                         fixedList("camera.date_format_list"), &CameraForm::dateFormat),
        onOffKey(QStringLiteral("sd-cycle"), "camera.off_on", &CameraForm::sdCycle, hasSdCycle),
        onOffKey(QStringLiteral("beep"), "camera.off_on", &CameraForm::beepSound, hasBeep),
        coordinateKey(QStringLiteral("longitude"), "camera.longitude_dir", kLongitudeRange,
                      {&CameraForm::longitudeDir, &CameraForm::longitudeDegrees,
                       &CameraForm::longitudeMinutes, &CameraForm::longitudeSeconds}),
        coordinateKey(QStringLiteral("latitude"), "camera.latitude_dir", kLatitudeRange,
                      {&CameraForm::latitudeDir, &CameraForm::latitudeDegrees,
                       &CameraForm::latitudeMinutes, &CameraForm::latitudeSeconds}),
        {QStringLiteral("wireless-password"), QStringLiteral("0 to 4 digits"), hasWireless,
         applyWirelessPassword},
        onOffKey(QStringLiteral("wireless-password-switch"), "camera.off_on",
                 &CameraForm::wirelessSwitch, hasWireless),
    };
}
} // namespace

const QList<SettingKey<CameraDraft>>& cameraKeys() {
    // Built on first use and kept until the program ends, so callers may hold on to the reference.
    static const QList<Key> keys = buildKeys();
    return keys;
}

// The interval and its unit are set by separate keys, and the `interval` key knows only
// `kIntervalRange`, so the pair is judged here.
std::optional<QString> checkCameraDraft(const CameraDraft& draft) {
    const CameraForm& form = draft.form;
    // An interval that `correctedInterval` would change is refused with a message instead of being
    // altered silently.
    if (correctedInterval(form.interval, form.intervalUnit) != form.interval)
        return QStringLiteral("interval: %1 is outside %2 with interval-unit minute "
                              "(with interval-unit second: %3)")
            .arg(form.interval)
            .arg(rangeText(intervalRange(kIntervalUnitMinute)),
                 rangeText(intervalRange(kIntervalUnitSecond)));
    return std::nullopt;
}
