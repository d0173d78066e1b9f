// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/message.h"
#include "records/record_file.h"
#include "records/record_file_kind.h"
#include "smtp/smtp_format.h"
#include "smtp/smtp_layout.h"

#include <QString>
#include <optional>

// The values of the two e-mail dialogs and the smtp.dat they write.

inline constexpr int kSmtpRemoteControlOff = 25;

struct SmtpForm {
    int mode = 0;       // 0 Auto, 1 Manual
    int smtpStatus = 1; // full dialog only: Off, VGA, SMS
    int picturesPerDay = 0;
    int country = 0; // GPRS country position 0..42
    int operatorIndex = 0;
    int remoteHour = kSmtpRemoteControlOff;
    QString apn, account, gprsPassword;
    QString smtpServer, smtpPort;
    QString senderEmail, senderPassword;
    QString recipientEmail;
    QString phoneNumber;
    QString folder;
};

// Typing limits of the dialogs' fields.
inline constexpr int kGprsFieldLimit = 32;
inline constexpr int kSmtpServerLimit = 40;
inline constexpr int kSmtpPortLimit = 10;
inline constexpr int kSmtpPhoneLimit = 30;

// Generate's checks in their order, on the values after the directory step
// (withDirectoryTexts).
std::optional<Message> checkSmtpForm(const SmtpLayout& layout, const SmtpForm& form);

// Records 0..10 of smtp.dat, the texts in the OEM code page `codePage`.
QList<SetupRecord> buildSmtpRecords(SmtpHeaderVariant variant, const SmtpForm& form,
                                    int cameraLanguage, const QByteArray& codePage);
