// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/message.h"

Message rangeMessage(int min, int max) {
    return {QStringLiteral("Please enter an integer between %1 and %2!").arg(min).arg(max),
            QStringLiteral("请输入一个介于%1和%2之间的值!").arg(min).arg(max)};
}
