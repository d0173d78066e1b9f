// SPDX-License-Identifier: GPL-3.0-or-later
#include "smtp/smtp_layout.h"

SmtpLayout smtpLayout(SmtpDialogKind kind) {
    SmtpLayout layout;
    layout.kind = kind;
    if (kind == SmtpDialogKind::Full) {
        layout.header = SmtpHeaderVariant::Full;
        layout.hasStatus = true;
        layout.addressLimit = 40;
        layout.recipientMissing = {QStringLiteral("Please Input Email01"),
                                   QStringLiteral("请输入邮箱地址01")};
        layout.recipientWithoutAt = {QStringLiteral("Email01 Error(@)"),
                                     QStringLiteral("邮箱地址01 错误(@)")};
        layout.recipientWithoutDot = {QStringLiteral("Email01 Error(.)"),
                                      QStringLiteral("邮箱地址01 错误(.)")};
        layout.refusesShortPhone = true;
        return layout;
    }
    layout.recipientMissing = {QStringLiteral("Please Input Email"), QStringLiteral("请输入Email")};
    layout.recipientWithoutAt = {QStringLiteral("Email Error(@)"), QStringLiteral("Email 错误(@)")};
    layout.recipientWithoutDot = {QStringLiteral("Email Error(.)"),
                                  QStringLiteral("Email 错误(.)")};
    return layout;
}
