#include "camera/camera_fields.h"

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

using Kind = CameraFieldKind;
using Place = CameraFieldPlace;
using Options = CameraOptions;

const CameraField kFields[] = {
    {.key = "mode",
     .labelKey = "camera.mode",
     .kind = Kind::List,
     .place = Place::Grid,
     .member = &CameraForm::cameraMode,
     .options = Options::CameraModes},
    {.key = "image-size",
     .labelKey = "camera.image_size",
     .kind = Kind::List,
     .place = Place::Grid,
     .member = &CameraForm::imageSize,
     .options = Options::ImageSizes},
    {.key = "video-size",
     .labelKey = "camera.video_size",
     .kind = Kind::List,
     .place = Place::Grid,
     .member = &CameraForm::videoSize,
     .options = Options::VideoSizes},
    {.key = "pictures",
     .labelKey = "camera.picture_no",
     .kind = Kind::Count,
     .place = Place::Grid,
     .member = &CameraForm::pictureNo,
     .optionsKey = "camera.picture_list"},
    {.key = "time-stamp",
     .labelKey = "camera.time_stamp",
     .kind = Kind::List,
     .place = Place::Grid,
     .member = &CameraForm::timeStamp,
     .optionsKey = "camera.on_off"},
    {.key = "sensor-level",
     .labelKey = "camera.sensor_level",
     .kind = Kind::List,
     .place = Place::Grid,
     .member = &CameraForm::sensorLevel,
     .optionsKey = "camera.sensor_list"},
    {.key = "side-pir",
     .labelKey = "camera.side_pir",
     .kind = Kind::List,
     .place = Place::Grid,
     .member = &CameraForm::sidePir,
     .optionsKey = "camera.off_on",
     .offered = hasSidePir},
    {.key = "video-length",
     .labelKey = "camera.video_length",
     .kind = Kind::Number,
     .place = Place::Grid,
     .member = &CameraForm::videoLength,
     .optionsKey = "camera.second",
     .range = kVideoLengthRange},
    {.key = "interval-unit",
     .labelKey = "camera.interval",
     .kind = Kind::List,
     .place = Place::Grid,
     .member = &CameraForm::intervalUnit,
     .optionsKey = "camera.interval_unit",
     .nameKey = "camera.interval_unit_name"},
    {.key = "interval",
     .labelKey = "camera.interval",
     .kind = Kind::Number,
     .place = Place::GridJoined,
     .member = &CameraForm::interval,
     .range = kIntervalRange},
    {.key = "date-format",
     .labelKey = "camera.date_format",
     .kind = Kind::List,
     .place = Place::Grid,
     .member = &CameraForm::dateFormat,
     .optionsKey = "camera.date_format_list"},
    {.key = "beep",
     .labelKey = "camera.beep_sound",
     .kind = Kind::List,
     .place = Place::Grid,
     .member = &CameraForm::beepSound,
     .optionsKey = "camera.off_on",
     .offered = hasBeepSound,
     .familyPlaced = true},
    {.key = "sd-cycle",
     .labelKey = "camera.sd_cycle",
     .kind = Kind::List,
     .place = Place::Grid,
     .member = &CameraForm::sdCycle,
     .optionsKey = "camera.off_on",
     .offered = hasSdCycle,
     .builtHidden = keepsSdCycleHidden,
     .familyPlaced = true},
    {.key = "timer1",
     .labelKey = "camera.timer",
     .kind = Kind::List,
     .place = Place::SectionSwitch,
     .member = &CameraForm::timer1,
     .optionsKey = "camera.off_on"},
    {.key = "timer2",
     .labelKey = "camera.timer2",
     .kind = Kind::List,
     .place = Place::SectionSwitch,
     .member = &CameraForm::timer2,
     .optionsKey = "camera.off_on",
     .familyPlaced = true},
    {.key = "serial-number",
     .labelKey = "camera.serial_no",
     .kind = Kind::List,
     .place = Place::SectionSwitch,
     .member = &CameraForm::serialNo,
     .optionsKey = "camera.off_on"},
    {.key = "time-lapse",
     .labelKey = "camera.time_lapse",
     .kind = Kind::List,
     .place = Place::SectionSwitch,
     .member = &CameraForm::timeLapse,
     .optionsKey = "camera.on_off"},
    {.key = "wireless-password-switch",
     .labelKey = "camera.wireless_pwd",
     .kind = Kind::List,
     .place = Place::SectionSwitch,
     .member = &CameraForm::wirelessSwitch,
     .optionsKey = "camera.off_on",
     .offered = hasWirelessPassword,
     .familyPlaced = true},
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

bool isOffered(const CameraField& field, const CameraLayout& layout) {
    return !field.offered || field.offered(layout);
}

bool isBuilt(const CameraField& field, const CameraLayout& layout) {
    return isOffered(field, layout) || (field.builtHidden && field.builtHidden(layout));
}

QStringList cameraFieldOptions(const CameraField& field, const CameraLayout& layout,
                               ListTexts listTexts) {
    switch (field.options) {
    case CameraOptions::CameraModes:
        return listTexts("camera.mode_list").mid(0, layout.cameraModeCount);
    case CameraOptions::ImageSizes:
        return layout.imageSizes;
    case CameraOptions::VideoSizes:
        return layout.videoSizes;
    case CameraOptions::TextList:
        break;
    }
    return listTexts(field.optionsKey);
}
