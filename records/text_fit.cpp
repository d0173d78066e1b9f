// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/text_fit.h"


Message textTooLongMessage(const QString& fieldName) {
    return {QStringLiteral("\"%1\" is too long for the camera to store. Please shorten it.")
                .arg(fieldName),
            QStringLiteral("“%1”太长，相机无法保存，请缩短。").arg(fieldName)};
}
