#pragma once

#include "app/catalogue.h"
#include "common/message.h"
#include "mms/record_file.h"
#include "smtp/smtp_format.h"

#include <QString>
#include <optional>

// The values of the two e-mail dialogs and the smtp.dat they write.

inline constexpr auto kSmtpFileName = "smtp.dat";
inline constexpr int kSmtpRemoteControlOff = 25;

inline SmtpHeaderVariant headerVariant(SmtpDialogKind kind) {
    return kind == SmtpDialogKind::Full ? SmtpHeaderVariant::Full : SmtpHeaderVariant::Compact;
}

struct SmtpForm {
    int mode = 0;       // 0 Auto, 1 Manual
    int smtpStatus = 1; // full dialog only: Off, VGA, SMS
    int picturesPerDay = 0;
    int country = 0; // GPRS country position 0..42
    int op = 0;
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
int smtpAddressLimit(SmtpDialogKind kind); // sender and recipient: 40 full, 32 compact

// In Auto mode copies the chosen operator's APN, account and password into the form.
void FillGprsFromOperator(SmtpForm& form);

// Generate's checks in their order, on the values after FillGprsFromOperator.
std::optional<Message> checkSmtpForm(SmtpDialogKind kind, const SmtpForm& form);

QList<SetupRecord> buildSmtpRecords(SmtpHeaderVariant variant, const SmtpForm& form,
                                    int cameraLanguage);
