// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/camera_fields.h"

#include "camera/menu_format.h"

#include <algorithm>
#include <cstring>

namespace {
bool hasSidePir(const CameraLayout& layout) {
    return layout.hasSidePir;
}
bool hasSdCycle(const CameraLayout& layout) {
    return layout.hasSdCycle;
}
// The standard dialog always has the SD-cycle list: models without the setting hide it but
// still write its selection.
bool keepsSdCycleHidden(const CameraLayout& layout) {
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

using F = CameraField;
using S = OptionSource;
using P = FieldPlace;
using C = CameraForm;
constexpr unsigned kFamily = FieldFlag::FamilyPlaced;

const CameraField kFields[] = {
    // clang-format off
    F::list("mode", "camera.mode", &C::cameraMode, S::CameraModes, "camera.mode_list").placedIn(P::Grid),
    F::list("image-size", "camera.image_size", &C::imageSize, S::ImageSizes).placedIn(P::Grid).describedAs("a size of the model's list, e.g. 12MP"),
    F::list("video-size", "camera.video_size", &C::videoSize, S::VideoSizes).placedIn(P::Grid).describedAs("a size of the model's list, e.g. 1280x720"),
    F::count("pictures", "camera.picture_no", &C::pictureNo, "camera.picture_list").placedIn(P::Grid),
    F::list("time-stamp", "camera.time_stamp", &C::timeStamp, S::TextTable, "camera.on_off").placedIn(P::Grid),
    F::list("sensor-level", "camera.sensor_level", &C::sensorLevel, S::TextTable, "camera.sensor_list").placedIn(P::Grid),
    F::list("side-pir", "camera.side_pir", &C::sidePir, S::TextTable, "camera.off_on").placedIn(P::Grid).offeredWhen(hasSidePir),
    F::numeric("video-length", "camera.video_length", &C::videoLength, kVideoLengthRange, "camera.second").placedIn(P::Grid),
    F::list("interval-unit", "camera.interval", &C::intervalUnit, S::TextTable, "camera.interval_unit").placedIn(P::Grid).namedBy("camera.interval_unit_name"),
    F::numeric("interval", "camera.interval", &C::interval, kIntervalRange).placedIn(P::GridJoined),
    F::list("date-format", "camera.date_format", &C::dateFormat, S::TextTable, "camera.date_format_list").placedIn(P::Grid),
    F::list("beep", "camera.beep_sound", &C::beepSound, S::TextTable, "camera.off_on").placedIn(P::Grid).offeredWhen(hasBeepSound).withFlags(kFamily),
    F::list("sd-cycle", "camera.sd_cycle", &C::sdCycle, S::TextTable, "camera.off_on").placedIn(P::Grid).offeredWhen(hasSdCycle).builtHiddenWhen(keepsSdCycleHidden).withFlags(kFamily),
    F::list("timer1", "camera.timer", &C::timer1, S::TextTable, "camera.off_on").placedIn(P::SectionSwitch),
    F::list("timer2", "camera.timer2", &C::timer2, S::TextTable, "camera.off_on").placedIn(P::SectionSwitch).withFlags(kFamily),
    F::list("serial-number", "camera.serial_no", &C::serialNo, S::TextTable, "camera.off_on").placedIn(P::SectionSwitch),
    F::list("time-lapse", "camera.time_lapse", &C::timeLapse, S::TextTable, "camera.on_off").placedIn(P::SectionSwitch),
    F::list("wireless-password-switch", "camera.wireless_pwd", &C::wirelessSwitch, S::TextTable, "camera.off_on").placedIn(P::SectionSwitch).offeredWhen(hasWirelessPassword).withFlags(kFamily),
    F::time("time-lapse-period", &C::lapseHour, &C::lapseMinute, &C::lapseSecond),
    F::time("timer1-start", &C::timer1StartHour, &C::timer1StartMinute),
    F::time("timer1-stop", &C::timer1StopHour, &C::timer1StopMinute),
    F::time("timer2-start", &C::timer2StartHour, &C::timer2StartMinute).withFlags(kFamily),
    F::time("timer2-stop", &C::timer2StopHour, &C::timer2StopMinute).withFlags(kFamily),
    F::serial("serial", &C::serialDigits, "0-9 and A-Z"),
    F::angle("longitude", "camera.longitude_dir", {&C::longitudeDir, &C::longitudeDegrees, &C::longitudeMinutes, &C::longitudeSeconds}, kLongitudeRange).offeredWhen(hasCoordinates).withFlags(kFamily),
    F::angle("latitude", "camera.latitude_dir", {&C::latitudeDir, &C::latitudeDegrees, &C::latitudeMinutes, &C::latitudeSeconds}, kLatitudeRange).offeredWhen(hasCoordinates).withFlags(kFamily),
    F::digits("wireless-password", &C::wirelessPassword, kWirelessPasswordDigits).offeredWhen(hasWirelessPassword).withFlags(kFamily | FieldFlag::Secret),
    // clang-format on
};
} // namespace

std::span<const CameraField> cameraFields() {
    return kFields;
}

const CameraField& cameraField(const char* key) {
    const auto* found =
        std::find_if(std::begin(kFields), std::end(kFields),
                     [key](const CameraField& field) { return std::strcmp(field.key, key) == 0; });
    Q_ASSERT(found != std::end(kFields));
    return *found;
}

QStringList cameraFieldOptions(const CameraField& field, const CameraLayout& layout,
                               const ListTexts& listTexts) {
    switch (field.source) {
    case OptionSource::CameraModes:
        return listTexts(field.options).mid(0, layout.cameraModeCount);
    case OptionSource::ImageSizes:
        return layout.imageSizes;
    case OptionSource::VideoSizes:
        return layout.videoSizes;
    case OptionSource::SerialCharacters:
        return serialCharacters();
    case OptionSource::TextTable:
        return listTexts(field.options);
    default:
        break;
    }
    return {};
}
