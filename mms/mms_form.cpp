#include "mms/mms_form.h"

#include "common/oem_text.h"
#include "mms/operator_directory.h"
#include "mms/setup_format.h"

quint8 g_nMmsCountry = 0;
quint8 g_nMmsOperator = 0;
int g_bInternationalPhone = 0;

namespace {
bool isThreeEntryStandardModel(int model) {
    return model == 5 || model == 6;
}

// The text as the camera will store it: the OEM form when it fits a record, else nothing.
QByteArray recordForm(const QString& text) {
    char buffer[kRecordSize] = {};
    WideToOem(text, buffer, kRecordSize);
    return QByteArray(buffer);
}

bool onlyDigits(const QByteArray& text, bool exceptFirst) {
    for (qsizetype i = exceptFirst ? 1 : 0; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

bool onlyDigitsOrPlus(const QByteArray& text) {
    for (const char c : text) {
        if ((c < '0' || c > '9') && c != '+')
            return false;
    }
    return true;
}

const Message kPhoneOnlyNumbers{QStringLiteral("Only numbers(+) are allowed phone number"),
                                QStringLiteral("手机号码只允许数字(+)")};
const Message kRecheckPhone{QStringLiteral("Please re-check the phone number is entered correctly"),
                            QStringLiteral("请重新检查手机号码是否输入正确")};
const Message kRecheckPhoneOrEmail{
    QStringLiteral("Please re-check the phone number or email address is entered correctly"),
    QStringLiteral("请重新检查手机号码或者email地址是否输入正确")};

Message shortPhoneMessage(int number) {
    return {QStringLiteral("Phone No. Error(0%1)").arg(number),
            QStringLiteral("手机号码错误(0%1)").arg(number)};
}

std::optional<Message> checkShortPhones(const MmsForm& f) {
    const QString* phones[] = {&f.phone1, &f.phone2, &f.phone3};
    for (int i = 0; i < 3; ++i) {
        const auto length = phones[i]->size();
        if (length >= 1 && length <= 4)
            return shortPhoneMessage(i + 1);
    }
    return std::nullopt;
}

std::optional<Message> checkFirstPhoneDigits(const MmsForm& f) {
    if (f.phone1.size() >= 5 && !onlyDigits(recordForm(f.phone1), f.international != 0))
        return kPhoneOnlyNumbers;
    return std::nullopt;
}

std::optional<Message> checkExtraRecipients(const MmsForm& f, const Message& message,
                                            bool emailAllowed) {
    for (const QString* recipient : {&f.phone2, &f.phone3}) {
        if (recipient->size() < 5)
            continue;
        const QByteArray text = recordForm(*recipient);
        if (emailAllowed && text.contains('@'))
            continue;
        if (!onlyDigitsOrPlus(text))
            return message;
    }
    return std::nullopt;
}

std::optional<Message> checkSmsOnly(const MmsForm& f) {
    if (auto failure = checkShortPhones(f))
        return failure;
    if (auto failure = checkFirstPhoneDigits(f))
        return failure;
    return checkExtraRecipients(f, kRecheckPhone, false);
}

std::optional<Message> checkEmail(const MmsForm& f) {
    if (f.email.isEmpty())
        return std::nullopt;
    const QByteArray email = recordForm(f.email);
    if (!email.contains('@'))
        return Message{QStringLiteral("Email Error(@)"), QStringLiteral("Email 错误(@)")};
    if (!email.contains('.'))
        return Message{QStringLiteral("Email Error(.)"), QStringLiteral("Email 错误(.)")};
    return std::nullopt;
}

std::optional<Message> checkManualNetwork(MmsDialogKind kind, const MmsForm& f) {
    if (f.mode != 1)
        return std::nullopt;
    if (f.url.isEmpty())
        return Message{QStringLiteral("URL Error(0)"), QStringLiteral("彩信网址错误(0)")};
    if (f.apn.isEmpty())
        return Message{QStringLiteral("APN Error(0)"), QStringLiteral("APN 错误(0)")};
    if (f.gateway.isEmpty())
        return Message{QStringLiteral("GateWay Error(0)"), QStringLiteral("彩信网关错误(0)")};
    if (f.port.isEmpty())
        return Message{QStringLiteral("Port Error(0)"), QStringLiteral("彩信端口错误(0)")};
    if (!recordForm(f.gateway).contains('.'))
        return Message{QStringLiteral("GateWay Error(.)"), kind == MmsDialogKind::C140
                                                               ? QStringLiteral("网关错误(.)")
                                                               : QStringLiteral("彩信网关错误(.)")};
    return std::nullopt;
}

// The B381MG-1080P takes a phone number or an e-mail address in both main fields.
std::optional<Message> checkPhoneOrEmailModel(const MmsForm& f) {
    if (f.phone1.size() >= 5) {
        const QByteArray phone = recordForm(f.phone1);
        if (!phone.contains('@') && !onlyDigitsOrPlus(phone))
            return kRecheckPhoneOrEmail;
    }
    if (auto failure = checkExtraRecipients(f, kRecheckPhoneOrEmail, true))
        return failure;
    if (!f.email.isEmpty()) {
        const QByteArray email = recordForm(f.email);
        if (!email.contains('@') && !onlyDigitsOrPlus(email))
            return kRecheckPhoneOrEmail;
    }
    return std::nullopt;
}
} // namespace

QStringList mmsStatusEntries(MmsDialogKind kind, int model) {
    if (kind == MmsDialogKind::C140 || isThreeEntryStandardModel(model))
        return {QStringLiteral("Off"), QStringLiteral("VGA"), QStringLiteral("SMS")};
    return {QStringLiteral("Off"), QStringLiteral("VGA"), QStringLiteral("QVGA"),
            QStringLiteral("SMS")};
}

int mmsStatusCount(MmsDialogKind kind, int model) {
    return int(mmsStatusEntries(kind, model).size());
}

int smsChoice(MmsDialogKind kind, int model) {
    return mmsStatusCount(kind, model) - 1;
}

bool smsRulesApply(MmsDialogKind kind, int model, int status) {
    if (status != smsChoice(kind, model))
        return false;
    if (kind == MmsDialogKind::C140)
        return model == 2 || model == 4 || model == 7 || model == 18 || model == 19;
    return model == 1 || model == 3 || model == 5 || model == 6;
}

int phoneLengthLimit(MmsDialogKind kind, int model, bool international) {
    if (model == 17)
        return kind == MmsDialogKind::C140 ? 40 : 0;
    if (international)
        return 32;
    switch (model) {
    case 2:
    case 4:
    case 7:
    case 8:
    case 10:
    case 13:
    case 15:
    case 16:
    case 18:
    case 19:
        return 12;
    default:
        return 11;
    }
}

Message phoneLengthMessage(int limit) {
    return {QStringLiteral("The max allowable number of digits phone %1!").arg(limit),
            QStringLiteral("最大允许手机号码位数 %1!").arg(limit)};
}

int recipientLengthLimit(MmsDialogKind kind, int model) {
    return kind == MmsDialogKind::C140 && model == 17 ? 40 : 32;
}

std::optional<Message> checkMmsForm(MmsDialogKind kind, int model, const MmsForm& f) {
    const bool phoneOrEmailModel = kind == MmsDialogKind::C140 && model == 17;
    if (smsRulesApply(kind, model, f.status)) {
        if (auto failure = checkSmsOnly(f))
            return failure;
    } else {
        if (f.phone1.isEmpty() && f.email.isEmpty())
            return Message{QStringLiteral("Phone & Email Error(0)"),
                           QStringLiteral("手机号码和Email错误(0)")};
        if (phoneOrEmailModel) {
            if (auto failure = checkPhoneOrEmailModel(f))
                return failure;
        } else {
            if (auto failure = checkShortPhones(f))
                return failure;
            if (auto failure = checkFirstPhoneDigits(f))
                return failure;
            if (auto failure = checkExtraRecipients(f, kRecheckPhoneOrEmail, true))
                return failure;
            if (auto failure = checkEmail(f))
                return failure;
        }
        if (auto failure = checkManualNetwork(kind, f))
            return failure;
    }
    if (!phoneOrEmailModel && f.remoteHour != kRemoteControlOff && f.phone1.size() < 5)
        return Message{QStringLiteral("Phone No. Error(01)"), QStringLiteral("请设置手机号码1")};
    return std::nullopt;
}

void LoadMmsOperatorParams(MmsForm& form) {
    if (form.mode != 0)
        return;
    g_nMmsCountry = static_cast<quint8>(form.country & 0xFF);
    g_nMmsOperator = static_cast<quint8>(form.op & 0xFF);
    const MmsOperatorEntry entry = mmsOperatorParams(form.country, form.op);
    form.url = entry.url;
    form.apn = entry.apn;
    form.gateway = entry.gateway;
    form.port = entry.port;
    form.account = entry.account;
    form.password = entry.password;
}

QList<SetupRecord> buildSetupRecords(MmsDialogKind kind, int model, const MmsForm& f,
                                     int cameraLanguage, int tvMode, int countryByte,
                                     int operatorByte) {
    SetupRecord control = emptyRecord();
    const bool remapSms =
        kind == MmsDialogKind::Standard && isThreeEntryStandardModel(model) && f.status == 2;
    control[SetupOffset::StatusCode] = static_cast<uchar>(remapSms ? 3 : f.status);
    control[SetupOffset::Status] = static_cast<uchar>(f.status + 1);
    control[SetupOffset::ApnType] = static_cast<uchar>(f.apnType);
    control[SetupOffset::PicturesTens] = static_cast<uchar>(f.picturesPerDay / 10);
    control[SetupOffset::PicturesUnits] = static_cast<uchar>(f.picturesPerDay % 10);
    control[SetupOffset::Language] = static_cast<uchar>(cameraLanguage & 0xFF);
    control[SetupOffset::TvMode] = static_cast<uchar>(tvMode & 0xFF);
    control[SetupOffset::PhoneType] = static_cast<uchar>(f.international ? 1 : 0);
    control[SetupOffset::Country] = static_cast<uchar>(countryByte & 0xFF);
    control[SetupOffset::Operator] = static_cast<uchar>(operatorByte & 0xFF);
    control[SetupOffset::RemoteHour] = static_cast<uchar>(f.remoteHour);
    control[SetupOffset::AutoMode] = f.mode == 0 ? 1 : 0;
    QList<SetupRecord> records(kDataRecordCount);
    records[0] = control;
    records[SetupText::Url] = textRecord(f.url);
    records[SetupText::Apn] = textRecord(f.apn);
    records[SetupText::Gateway] = textRecord(f.gateway);
    records[SetupText::Port] = textRecord(f.port);
    records[SetupText::Phone1] = textRecord(f.phone1);
    records[SetupText::Email] = textRecord(f.email);
    records[SetupText::Account] = textRecord(f.account);
    records[SetupText::Password] = textRecord(f.password);
    records[SetupText::Phone2] = textRecord(f.phone2);
    records[SetupText::Phone3] = textRecord(f.phone3);
    return records;
}

quint16 setupAddend(bool international) {
    return international ? kSetupInternationalAddend : 0;
}
