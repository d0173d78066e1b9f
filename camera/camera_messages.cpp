// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/camera_messages.h"

namespace {
// The C140 and C380 dialogs have always worded these their own way.
bool saysItsOwnWay(CameraDialogKind kind) {
    return kind == CameraDialogKind::C140 || kind == CameraDialogKind::C380;
}
} // namespace

Message menuGeneratedMessage(CameraDialogKind kind) {
    return Message(saysItsOwnWay(kind) ? "camera.generated_c140" : "camera.generated");
}

Message menuDefaultMessage(CameraDialogKind kind) {
    return Message(saysItsOwnWay(kind) ? "camera.factory_written_c140" : "camera.factory_written");
}

Message unreadableClockMessage(const QString& text, const QString& example) {
    return Message("camera.clock_unreadable", text, example, Message("camera.get_time"));
}
