// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/camera_fields.h"

#include "camera/camera_rules.h"
#include "camera/menu_format.h"
#include "common/value_parsers.h"

namespace {
// These conditions take the layout and not the form, so which rows a dialog offers depends on the
// model and never on a value the user sets. The table below passes them by name to offeredWhen and
// builtHiddenWhen.
bool hasSidePir(const CameraLayout& layout) {
    return layout.hasSidePir;
}
bool hasSdCycle(const CameraLayout& layout) {
    return layout.hasSdCycle;
}
// The standard dialog always has the SD-cycle list: models without the setting hide it but
// still write its selection.
bool keepsSdCycleHidden(const CameraLayout& layout) {
    // Tests the dialog kind, not hasSdCycle, because the Standard branch of putFamilyBytes writes
    // form.sdCycle without looking at that flag. A hidden selection therefore still ends up in
    // menu.dat.
    return layout.kind == CameraDialogKind::Standard;
}
bool hasBeepSound(const CameraLayout& layout) {
    return layout.hasBeepSound;
}
bool hasWirelessPassword(const CameraLayout& layout) {
    return layout.hasWirelessPassword;
}
bool hasCoordinates(const CameraLayout& layout) {
    return layout.hasCoordinates;
}

// The dialog corrects an interval its unit does not take as it is typed, or as the unit is
// chosen; anything else that fills the form is refused such an interval.
std::optional<Message> intervalFitsItsUnit(const CameraLayout&, const CameraForm& form) {
    // An interval fits when the correction leaves it alone. With Minute, 0 would become 1 and is
    // refused; with Second, 0 stays 0 and passes; 61 would become 1 with either unit and is
    // refused.
    if (correctedInterval(form.interval, form.intervalUnit) == form.interval)
        return std::nullopt;
    // Both ranges go into the message whatever unit is chosen, since changing the unit can be the
    // cure as well: 0 is refused as minutes but accepted as seconds.
    return Message("settings.interval_outside", form.interval,
                   rangeText(intervalRange(kIntervalUnitMinute)),
                   rangeText(intervalRange(kIntervalUnitSecond)));
}

using F = CameraField;
using S = OptionSource;
using P = FieldPlace;
using C = CameraForm;
// Marks the values that putFamilyBytes places at offsets looked up per family. Rows with this flag
// carry no defaultsTo, because their reset value is not the same rule for every model.
constexpr unsigned kFamily = FieldFlag::FamilyPlaced;

// The order of the rows is the order users see, so a moved row moves in every place made from the
// table. Check which text list a switch uses before reading its numbers: timer1 runs Off, On, so
// its default 0 is Off, while time-lapse runs On, Off, so onAtEntry(0) names On and its default 1
// is Off. unlockedBy refers to another row by key, so renaming "timer1" means changing its start
// and stop rows too. The interval row allows 0..60 for both units, and intervalFitsItsUnit then
// narrows it for minutes.
const CameraField kFields[] = {
    // clang-format off
    F::list("mode", "camera.mode", &C::cameraMode, S::CameraModes, "camera.mode_list").placedIn(P::Grid).defaultsTo(0),
    F::list("image-size", "camera.image_size", &C::imageSize, S::ImageSizes).placedIn(P::Grid).describedAs("a size of the model's list, e.g. 12MP"),
    F::list("video-size", "camera.video_size", &C::videoSize, S::VideoSizes).placedIn(P::Grid).describedAs("a size of the model's list, e.g. 1280x720"),
    F::count("pictures", "camera.picture_no", &C::pictureNo, "camera.picture_list").placedIn(P::Grid).defaultsTo(0),
    F::list("time-stamp", "camera.time_stamp", &C::timeStamp, S::TextTable, "camera.on_off").placedIn(P::Grid).defaultsTo(0),
    F::list("sensor-level", "camera.sensor_level", &C::sensorLevel, S::TextTable, "camera.sensor_list").placedIn(P::Grid).defaultsTo(0),
    F::list("side-pir", "camera.side_pir", &C::sidePir, S::TextTable, "camera.off_on").placedIn(P::Grid).offeredWhen(hasSidePir),
    F::numeric("video-length", "camera.video_length", &C::videoLength, kVideoLengthRange, "camera.second").placedIn(P::Grid).defaultsTo(10),
    F::list("interval-unit", "camera.interval", &C::intervalUnit, S::TextTable, "camera.interval_unit").placedIn(P::Grid).namedBy("camera.interval_unit_name").defaultsTo(1),
    F::numeric("interval", "camera.interval", &C::interval, kIntervalRange).placedIn(P::GridJoined).checkedBy(intervalFitsItsUnit),
    F::list("date-format", "camera.date_format", &C::dateFormat, S::TextTable, "camera.date_format_list").placedIn(P::Grid).defaultsTo(1),
    F::list("beep", "camera.beep_sound", &C::beepSound, S::TextTable, "camera.off_on").placedIn(P::Grid).offeredWhen(hasBeepSound).withFlags(kFamily),
    F::list("sd-cycle", "camera.sd_cycle", &C::sdCycle, S::TextTable, "camera.off_on").placedIn(P::Grid).offeredWhen(hasSdCycle).builtHiddenWhen(keepsSdCycleHidden).withFlags(kFamily),
    F::list("timer1", "camera.timer", &C::timer1, S::TextTable, "camera.off_on").placedIn(P::SectionSwitch).defaultsTo(0),
    F::list("timer2", "camera.timer2", &C::timer2, S::TextTable, "camera.off_on").placedIn(P::SectionSwitch).withFlags(kFamily),
    F::list("serial-number", "camera.serial_no", &C::serialNo, S::TextTable, "camera.off_on").placedIn(P::SectionSwitch).defaultsTo(0),
    F::list("time-lapse", "camera.time_lapse", &C::timeLapse, S::TextTable, "camera.on_off").placedIn(P::SectionSwitch).onAtEntry(0).defaultsTo(1),
    F::list("wireless-password-switch", "camera.wireless_pwd", &C::wirelessSwitch, S::TextTable, "camera.off_on").placedIn(P::SectionSwitch).offeredWhen(hasWirelessPassword).withFlags(kFamily),
    F::time("time-lapse-period", &C::lapseHour, &C::lapseMinute, &C::lapseSecond).unlockedBy("time-lapse").defaultsTo(0),
    F::time("timer1-start", &C::timer1StartHour, &C::timer1StartMinute).unlockedBy("timer1").defaultsTo(0),
    F::time("timer1-stop", &C::timer1StopHour, &C::timer1StopMinute).unlockedBy("timer1").defaultsTo(0),
    F::time("timer2-start", &C::timer2StartHour, &C::timer2StartMinute).withFlags(kFamily).unlockedBy("timer2"),
    F::time("timer2-stop", &C::timer2StopHour, &C::timer2StopMinute).withFlags(kFamily).unlockedBy("timer2"),
    F::serial("serial", &C::serialDigits, "0-9 and A-Z").unlockedBy("serial-number").defaultsTo(0),
    F::angle("longitude", "camera.longitude", "camera.longitude_dir", {&C::longitudeDir, &C::longitudeDegrees, &C::longitudeMinutes, &C::longitudeSeconds}, kLongitudeRange).offeredWhen(hasCoordinates).withFlags(kFamily),
    F::angle("latitude", "camera.latitude", "camera.latitude_dir", {&C::latitudeDir, &C::latitudeDegrees, &C::latitudeMinutes, &C::latitudeSeconds}, kLatitudeRange).offeredWhen(hasCoordinates).withFlags(kFamily),
    F::digits("wireless-password", &C::wirelessPassword, kWirelessPasswordDigits).offeredWhen(hasWirelessPassword).withFlags(kFamily | FieldFlag::Secret).unlockedBy("wireless-password-switch"),
    // clang-format on
};
} // namespace

// The span views the static table and copies nothing, so rows taken from it stay valid for the
// whole run.
std::span<const CameraField> cameraFields() {
    return kFields;
}

const CameraField& cameraField(const char* key) {
    return fieldRow(kFields, key);
}

// An entry's position in the returned list is the number the form stores, so entries may be cut
// from the end but not dropped from the middle or reordered.
QStringList cameraFieldOptions(const CameraField& field, const CameraLayout& layout,
                               const ListTexts& listTexts) {
    switch (field.source) {
    case OptionSource::CameraModes:
        // Keeps the first cameraModeCount modes: with a count of 2, a list of three loses its last
        // entry and the others keep their indexes. A count above the list's length gives the whole
        // list.
        return listTexts(field.options).mid(0, layout.cameraModeCount);
    case OptionSource::ImageSizes:
        // Size names come straight from the layout and bypass listTexts, so they read the same in
        // every language.
        return layout.imageSizes;
    case OptionSource::VideoSizes:
        return layout.videoSizes;
    case OptionSource::SerialCharacters:
        return serialCharacters();
    case OptionSource::TextTable:
        return listTexts(field.options);
    // A source without a case yields an empty list, not an error. Because of this label, the
    // compiler's usual switch warning will not point out a newly added source.
    default:
        break;
    }
    return {};
}
