// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/camera_messages.h"

Message menuGeneratedMessage(CameraDialogKind kind) {
    const QString chinese = QStringLiteral("相机菜单设置文件已经生成");
    if (kind == CameraDialogKind::C140 || kind == CameraDialogKind::C380)
        return {QStringLiteral("Configuration file is generated"), chinese};
    return {QStringLiteral("Camera menu configuration file is generated"), chinese};
}

Message menuDefaultMessage(CameraDialogKind kind) {
    const QString english = QStringLiteral("Camera menu factory settings file has been generated");
    if (kind == CameraDialogKind::C140 || kind == CameraDialogKind::C380)
        return {english, QStringLiteral("相机菜单出厂设置文件已经生成")};
    return {english, QStringLiteral(" 相机菜单出厂设置文件已经生成")};
}

Message unreadableClockMessage(const QString& text, const QString& example) {
    return {QStringLiteral("The clock \"%1\" is not a valid date and time. Enter it as "
                           "\"%2\" shows it, or press Get Time.")
                .arg(text, example),
            QStringLiteral("时钟“%1”不是有效的日期和时间。请按“%2”的格式输入，或按获取时间。")
                .arg(text, example)};
}
