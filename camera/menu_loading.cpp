// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/menu_loading.h"

#include "camera/camera_fields.h"
#include "camera/camera_rules.h"
#include "camera/menu_file.h"
#include "camera/menu_reader.h"
#include "common/clock.h"
#include "common/text_table.h"

#include <optional>

namespace {
// Decides whether the bytes of a menu file can be taken into a camera dialog, giving either the
// decoded form or a reason for refusal. The checks go from coarse to fine: size and line end,
// factory form, checksum, the table's single-number fields, the dialog's own sections, and last a
// trial generation compared byte by byte. The two middle helpers return the label key of the first
// misfit, or nullptr when everything fits, and loadMenuFile turns a key into an OtherModel refusal
// that names the setting.
LoadRefusal refusal(LoadRefusal::Reason reason) {
    LoadRefusal refused;
    refused.reason = reason;
    refused.fileName = QString::fromLatin1(kMenuFileName);
    return refused;
}

LoadRefusal notFitting(const char* settingKey) {
    LoadRefusal refused = refusal(LoadRefusal::Reason::OtherModel);
    refused.setting = QString::fromLatin1(settingKey);
    return refused;
}

bool within(int value, IntRange range) {
    return value >= range.min && value <= range.max;
}

QStringList englishOptions(const char* listKey) {
    return localOptions(QString::fromLatin1(listKey), kLanguageEnglish);
}

// The label of the first field of the table whose value the dialog's list or field cannot hold.
const char* fieldNotFitting(const CameraForm& form, const CameraLayout& layout) {
    // Only single-number members of this form are compared below, so its empty clock, folder and
    // password do not matter.
    const CameraForm opening = openingForm(layout, {}, QString(), QString());
    for (const CameraField& field : cameraFields()) {
        // Values made of several parts are left to sectionNotFitting. A row this layout does not
        // build is passed over here, but its bytes still have to survive the comparison in
        // writtenAgainUnchanged.
        if (!field.holdsOneNumber() || !field.built(layout))
            continue;
        const int value = form.*field.number;
        if (!field.offered(layout)) {
            // A list the dialog keeps hidden holds its opening selection: nobody can change it,
            // so another one comes from a model that shows the list.
            if (value != opening.*field.number)
                return field.label;
            continue;
        }
        IntRange range = field.range;
        // The interval's limits depend on the unit read with it. For a list the value is an index:
        // three entries give 0..2, so a stored 3 is refused, and an empty list gives 0..-1, which
        // refuses everything.
        if (field.number == &CameraForm::interval)
            range = intervalRange(form.intervalUnit);
        else if (field.kind != FieldKind::Number)
            range = {0, int(cameraFieldOptions(field, layout, englishOptions).size()) - 1};
        if (!within(value, range))
            return field.label;
    }
    return nullptr;
}

struct PartRange {
    int CameraForm::*part;
    IntRange range;
};

bool partsWithin(const CameraForm& form, std::initializer_list<PartRange> parts) {
    for (const PartRange& part : parts) {
        if (!within(form.*part.part, part.range))
            return false;
    }
    return true;
}

// The parts come in the order direction, degrees, minutes, seconds. Each can be in range while the
// whole is not: at maxDegrees itself, a single extra second already passes the limit, so the angle
// is checked again as a whole. The direction is a list index and stays out of that second check.
bool angleFits(const CameraForm& form, std::array<int CameraForm::*, 4> parts, int maxDegrees) {
    if (!partsWithin(form, {{parts[0], {0, 1}},
                            {parts[1], {0, maxDegrees}},
                            {parts[2], kMinuteRange},
                            {parts[3], kMinuteRange}}))
        return false;
    // The dialog never lets a position pass its largest degree value.
    const Angle angle{form.*parts[1], form.*parts[2], form.*parts[3]};
    return correctedDegrees(angle, maxDegrees) == angle;
}

// The label of the first setting of the dialog's own sections (timers, time lapse, serial
// number, position, wireless password) whose value its fields cannot hold.
const char* sectionNotFitting(const CameraForm& form, const CameraLayout& layout) {
    using F = CameraForm;
    // Both timers and the time lapse are checked for every layout, while position and password
    // wait for their layout flags. The order of the blocks decides which label is reported when
    // several values do not fit.
    if (!partsWithin(form, {{&F::timer1StartHour, kHourRange},
                            {&F::timer1StartMinute, kMinuteRange},
                            {&F::timer1StopHour, kHourRange},
                            {&F::timer1StopMinute, kMinuteRange}}))
        return layout.timer1LabelNumbered ? "camera.timer1" : "camera.timer";
    if (!partsWithin(form, {{&F::timer2StartHour, kHourRange},
                            {&F::timer2StartMinute, kMinuteRange},
                            {&F::timer2StopHour, kHourRange},
                            {&F::timer2StopMinute, kMinuteRange}}))
        return "camera.timer2";
    if (!partsWithin(form, {{&F::lapseHour, kHourRange},
                            {&F::lapseMinute, kMinuteRange},
                            {&F::lapseSecond, kMinuteRange}}))
        return "camera.time_lapse";
    // Serial digits are positions in the character list, so the largest one allowed is its size
    // less one.
    const int lastSerialCharacter = int(serialCharacters().size()) - 1;
    for (const int digit : form.serialDigits) {
        if (!within(digit, {0, lastSerialCharacter}))
            return "camera.serial_no";
    }
    if (layout.hasCoordinates) {
        if (!angleFits(form,
                       {&F::longitudeDir, &F::longitudeDegrees, &F::longitudeMinutes,
                        &F::longitudeSeconds},
                       kLongitudeRange.max))
            return "camera.longitude";
        if (!angleFits(
                form,
                {&F::latitudeDir, &F::latitudeDegrees, &F::latitudeMinutes, &F::latitudeSeconds},
                kLatitudeRange.max))
            return "camera.latitude";
    }
    if (layout.hasWirelessPassword) {
        for (const QChar digit : form.wirelessPassword) {
            // Comparing with '0' and '9' admits ASCII digits only; QChar::isDigit would also
            // accept the digits of other scripts. An empty password passes this loop.
            if (digit < QLatin1Char('0') || digit > QLatin1Char('9'))
                return "camera.wireless_pwd";
        }
    }
    return nullptr;
}

// Whether the dialog's Generate writes `bytes` again from `form`. The clock bytes are passed
// over: Generate writes the clock captured last, never one a file held.
bool writtenAgainUnchanged(const QByteArray& bytes, const CameraLayout& layout,
                           const CameraForm& form, const CameraFileContext& context) {
    // Any whole date stands in for the file's clock, which need not be one.
    CameraForm written = form;
    written.clockText = formatClock(ClockReading{}, form.dateFormat);
    // The context read from the file is handed back in, so its camera language and display mode do
    // not count as differences. A generation that yields a refusal instead of bytes counts as not
    // writable.
    const GenerateResult generated = generateMenuFile(layout, written, 0, context).file;
    const auto* again = std::get_if<QByteArray>(&generated);
    if (!again)
        return false;
    // Bytes 14..19, the clock, are skipped. The loop stops before the checksum at 56 because that
    // covers the clock bytes and would differ along with them. Bytes 50..55 are compared although
    // the checksum does not cover them.
    for (int offset = 0; offset < MenuOffset::Checksum; ++offset) {
        const bool clock = offset >= MenuOffset::Clock && offset < MenuOffset::Timer1Times;
        if (!clock && again->at(offset) != bytes.at(offset))
            return false;
    }
    return true;
}
} // namespace

std::variant<CameraForm, LoadRefusal> loadMenuFile(const QByteArray& bytes,
                                                   const CameraLayout& layout) {
    using Reason = LoadRefusal::Reason;
    const MenuFileReading reading = readMenuFile(bytes, layout);
    if (!reading.wellFormed) {
        // With the right size, only the line end can have failed, so the file is Foreign. A file
        // of 59 bytes is reported as WrongSize with 59 and 60.
        if (bytes.size() == kMenuFileSize)
            return refusal(Reason::Foreign);
        LoadRefusal wrongSize = refusal(Reason::WrongSize);
        wrongSize.size = bytes.size();
        wrongSize.expectedSize = kMenuFileSize;
        return wrongSize;
    }
    // Tested before the checksum result, so a file recognised as the factory form is named as such
    // either way, and its absent settings are never checked.
    if (reading.form == MenuFileForm::Factory)
        return refusal(Reason::Factory);
    if (!reading.valid)
        return refusal(Reason::Damaged);
    const CameraForm& form = reading.values;
    if (const char* setting = fieldNotFitting(form, layout))
        return notFitting(setting);
    if (const char* setting = sectionNotFitting(form, layout))
        return notFitting(setting);
    // Runs last because it needs a form whose values already fit. A difference found here belongs
    // to no single field, so the refusal names no setting.
    if (!writtenAgainUnchanged(bytes, layout, form, reading.context))
        return refusal(Reason::OtherModel);
    return form;
}
