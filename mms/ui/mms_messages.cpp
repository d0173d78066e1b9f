// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/ui/mms_messages.h"

Message mmsGeneratedMessage() {
    return {QStringLiteral("MMS configuration file (URL|APN|Gateway|Port ...) has been generated"),
            QStringLiteral("MMS配置文件已生成")};
}

Message internationalPhoneNotice() {
    return {QStringLiteral("Phone number will not be displayed in the camera setup menu"),
            QStringLiteral("手机号码将不能在相机设置菜单显示")};
}
