#include "camera/ui/camera_control_ids.h"

CameraControlIds cameraControlIds(CameraDialogKind kind) {
    CameraControlIds ids;
    if (kind == CameraDialogKind::C140 || kind == CameraDialogKind::C380) {
        ids.beepSound = {1041, 1042};
        ids.sdCycle = {1045, 1046};
        ids.timer2 = {
            1047,        1052, 1061, 1063, {1048, 1049, 1050, 1051}, {1121, 1125, 1120, 1124},
            {1156, 1157}};
        ids.timer1.unitLabels = {1118, 1122, 1119, 1123};
    }
    return ids;
}
