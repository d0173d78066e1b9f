#include "smtp/smtp_form.h"

#include "common/oem_text.h"
#include "mms/operator_directory.h"

namespace {
const Message kPhoneError{QStringLiteral("Phone No. Error"), QStringLiteral("手机号码错误")};

std::optional<Message> checkAddress(const QString& address, const Message& missing,
                                    const Message& noAt, const Message& noDot) {
    if (address.size() < 2)
        return missing;
    if (!address.contains(QLatin1Char('@')))
        return noAt;
    if (!address.contains(QLatin1Char('.')))
        return noDot;
    return std::nullopt;
}

const Message kInputEmail{QStringLiteral("Please Input Email"), QStringLiteral("请输入Email")};
const Message kEmailAt{QStringLiteral("Email Error(@)"), QStringLiteral("Email 错误(@)")};
const Message kEmailDot{QStringLiteral("Email Error(.)"), QStringLiteral("Email 错误(.)")};

// Record 9: the sender's user name, the part of the address before its first "@".
SetupRecord senderNameRecord(const QString& senderEmail) {
    char converted[kRecordSize] = {};
    WideToOem(senderEmail, converted, kRecordSize);
    SetupRecord record{};
    int copied = 0;
    while (copied < senderEmail.size() && copied < kRecordSize && converted[copied] != '@') {
        record[static_cast<size_t>(copied)] = static_cast<uchar>(converted[copied]);
        ++copied;
    }
    record[kTextLengthOffset] = static_cast<uchar>(copied);
    record[kLineEndOffset] = 0x0D;
    record[kLineEndOffset + 1] = 0x0A;
    return record;
}
} // namespace

int smtpAddressLimit(SmtpDialogKind kind) {
    return kind == SmtpDialogKind::Full ? 40 : 32;
}

void FillGprsFromOperator(SmtpForm& form) {
    if (form.mode != 0)
        return;
    const GprsOperatorEntry entry = gprsOperatorParams(form.country, form.op);
    form.apn = entry.apn;
    form.account = entry.account;
    form.gprsPassword = entry.password;
}

std::optional<Message> checkSmtpForm(SmtpDialogKind kind, const SmtpForm& f) {
    if (f.mode == 1 && f.apn.size() < 2)
        return Message{QStringLiteral("GPRS APN"), QStringLiteral("请输入GPRS APN")};
    if (f.smtpServer.size() < 2)
        return Message{QStringLiteral("Smtp Server"), QStringLiteral("请输入Smtp Server地址")};
    if (f.smtpPort.size() < 2)
        return Message{QStringLiteral("Port"), QStringLiteral("请设置端口")};
    if (auto failure = checkAddress(f.senderEmail, kInputEmail, kEmailAt, kEmailDot))
        return failure;
    if (f.senderPassword.size() < 2)
        return Message{QStringLiteral("Sender Email Password"),
                       QStringLiteral("请输入发送者邮箱密码")};
    if (kind == SmtpDialogKind::Full) {
        if (auto failure = checkAddress(
                f.recipientEmail,
                {QStringLiteral("Please Input Email01"), QStringLiteral("请输入邮箱地址01")},
                {QStringLiteral("Email01 Error(@)"), QStringLiteral("邮箱地址01 错误(@)")},
                {QStringLiteral("Email01 Error(.)"), QStringLiteral("邮箱地址01 错误(.)")}))
            return failure;
        const auto phoneLength = f.phoneNumber.size();
        if (phoneLength >= 1 && phoneLength <= 4)
            return kPhoneError;
    } else if (auto failure = checkAddress(f.recipientEmail, kInputEmail, kEmailAt, kEmailDot)) {
        return failure;
    }
    if (f.remoteHour != kSmtpRemoteControlOff && f.phoneNumber.size() < 5)
        return kPhoneError;
    return std::nullopt;
}

QList<SetupRecord> buildSmtpRecords(SmtpHeaderVariant variant, const SmtpForm& f,
                                    int cameraLanguage) {
    const bool autoMode = f.mode == 0;
    SetupRecord control = emptyRecord();
    control[SmtpOffset::Operator] = static_cast<uchar>(f.op);
    control[SmtpOffset::Country] = static_cast<uchar>(autoMode ? f.country : kManualModeCountry);
    control[SmtpOffset::PicturesTens] = static_cast<uchar>(f.picturesPerDay / 10);
    control[SmtpOffset::PicturesUnits] = static_cast<uchar>(f.picturesPerDay % 10);
    control[SmtpOffset::Language] = static_cast<uchar>(cameraLanguage & 0xFF);
    const SmtpHeaderOffsets header = smtpHeaderOffsets(variant);
    for (const int marker : header.markers)
        control[size_t(marker)] = kSmtpHeaderMarker;
    if (header.status >= 0)
        control[size_t(header.status)] = static_cast<uchar>(f.smtpStatus);
    control[size_t(header.remoteHour)] = static_cast<uchar>(f.remoteHour);
    control[SmtpOffset::AutoMode] = autoMode ? 1 : 0;
    QList<SetupRecord> records(kDataRecordCount);
    records[0] = control;
    records[SmtpText::Apn] = textRecord(f.apn);
    records[SmtpText::Account] = textRecord(f.account);
    records[SmtpText::GprsPassword] = textRecord(f.gprsPassword);
    records[SmtpText::Server] = textRecord(f.smtpServer);
    records[SmtpText::Port] = textRecord(f.smtpPort);
    records[SmtpText::Sender] = textRecord(f.senderEmail);
    records[SmtpText::SenderPassword] = textRecord(f.senderPassword);
    records[SmtpText::Phone] = textRecord(f.phoneNumber);
    records[SmtpText::SenderName] = senderNameRecord(f.senderEmail);
    records[SmtpText::Recipient] = textRecord(f.recipientEmail);
    return records;
}
