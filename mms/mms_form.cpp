// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/mms_form.h"

#include "common/oem_text.h"
#include "mms/mms_fields.h"
#include "mms/setup_format.h"
#include "records/control_record.h"

namespace {

// The text as the camera will store it: the OEM form when it fits a record, else nothing.
QByteArray storedText(const QString& text, const QByteArray& codePage) {
    // The zeroed buffer makes a text that is not stored come back empty, because
    // QByteArray(buffer) reads up to the first zero byte.
    char buffer[kRecordSize] = {};
    wideToOem(text, codePage, buffer, kRecordSize);
    return QByteArray(buffer);
}

// With `exceptFirst` the first byte may be anything, which leaves room for a leading plus:
// "+4912345" passes with it and fails without it. Empty text passes.
bool onlyDigits(const QByteArray& text, bool exceptFirst) {
    for (qsizetype index = exceptFirst ? 1 : 0; index < text.size(); ++index) {
        if (text[index] < '0' || text[index] > '9')
            return false;
    }
    return true;
}

// Unlike onlyDigits, takes a plus at any position and gives the first byte no special treatment.
bool onlyDigitsOrPlus(const QByteArray& text) {
    for (const char character : text) {
        if ((character < '0' || character > '9') && character != '+')
            return false;
    }
    return true;
}

const Message kPhoneOnlyNumbers("mms.phone_only_numbers");
const Message kRecheckPhone("mms.recheck_phone");
const Message kRecheckPhoneOrEmail("mms.recheck_phone_or_email");

// Refuses lengths 1 to 4 and lets an empty field pass. The message gets the field's number counted
// from 1, so a recipient2 of "123" is reported as 2.
std::optional<Message> checkShortPhones(const MmsForm& form) {
    const QString* phones[] = {&form.phone, &form.recipient2, &form.recipient3};
    for (int number = 1; number <= 3; ++number) {
        const auto length = phones[number - 1]->size();
        if (length >= 1 && length <= 4)
            return Message("mms.phone_short", number);
    }
    return std::nullopt;
}

// Relies on checkShortPhones having run before it, as both callers see to: what is still shorter
// than five characters here is an empty field. An International number is excused its first
// character.
std::optional<Message> checkFirstPhoneDigits(const MmsForm& form, const QByteArray& codePage) {
    if (form.phone.size() >= 5 &&
        !onlyDigits(storedText(form.phone, codePage), form.phoneType != kDomesticPhone))
        return kPhoneOnlyNumbers;
    return std::nullopt;
}

std::optional<Message> checkExtraRecipients(const MmsForm& form, const Message& message,
                                            bool emailAllowed, const QByteArray& codePage) {
    for (const QString* recipient : {&form.recipient2, &form.recipient3}) {
        if (recipient->size() < 5)
            continue;
        const QByteArray text = storedText(*recipient, codePage);
        if (emailAllowed && text.contains('@'))
            continue;
        if (!onlyDigitsOrPlus(text))
            return message;
    }
    return std::nullopt;
}

// The SMS rules take numbers only, so the further recipients may not be e-mail addresses and the
// Email field is not looked at. The length check comes first because the two after it skip texts
// under five characters.
std::optional<Message> checkSmsOnly(const MmsForm& form, const QByteArray& codePage) {
    if (auto failure = checkShortPhones(form))
        return failure;
    if (auto failure = checkFirstPhoneDigits(form, codePage))
        return failure;
    return checkExtraRecipients(form, kRecheckPhone, false, codePage);
}

// An empty address passes, since checkMmsForm has already made sure that Phone No or Email is
// filled. The at sign is looked for before the dot, so "abc" is reported for its missing at sign.
std::optional<Message> checkEmail(const MmsForm& form, const QByteArray& codePage) {
    if (form.email.isEmpty())
        return std::nullopt;
    const QByteArray email = storedText(form.email, codePage);
    if (!email.contains('@'))
        return Message("records.email_no_at");
    if (!email.contains('.'))
        return Message("records.email_no_dot");
    return std::nullopt;
}

// Auto mode passes at once. In Manual mode URL, APN, gateway and port must be filled, and the
// first empty one in that order is reported; account and password may stay empty.
std::optional<Message> checkManualNetwork(const MmsLayout& layout, const MmsForm& form,
                                          const QByteArray& codePage) {
    if (form.mode != kManualMode)
        return std::nullopt;
    if (form.url.isEmpty())
        return Message("mms.url_missing");
    if (form.apn.isEmpty())
        return Message("mms.apn_missing");
    if (form.gateway.isEmpty())
        return Message("mms.gateway_missing");
    if (form.port.isEmpty())
        return Message("mms.port_missing");
    // Only the presence of a dot is tested. The message comes from the layout because the two
    // dialogs word it differently.
    if (!storedText(form.gateway, codePage).contains('.'))
        return layout.gatewayWithoutDot;
    return std::nullopt;
}

// The B381MG-1080P takes a phone number or an e-mail address in both main fields.
std::optional<Message> checkPhoneOrEmailModel(const MmsForm& form, const QByteArray& codePage) {
    if (form.phone.size() >= 5) {
        const QByteArray phone = storedText(form.phone, codePage);
        if (!phone.contains('@') && !onlyDigitsOrPlus(phone))
            return kRecheckPhoneOrEmail;
    }
    if (auto failure = checkExtraRecipients(form, kRecheckPhoneOrEmail, true, codePage))
        return failure;
    // Email may hold a phone number here, so checkEmail does not fit: "+4912345" passes, and so
    // does "a@b", as no dot is asked for.
    if (!form.email.isEmpty()) {
        const QByteArray email = storedText(form.email, codePage);
        if (!email.contains('@') && !onlyDigitsOrPlus(email))
            return kRecheckPhoneOrEmail;
    }
    return std::nullopt;
}
} // namespace

std::optional<Message> checkMmsForm(const MmsLayout& layout, const MmsForm& form,
                                    const QByteArray& codePage) {
    // Under the SMS rules neither the presence of a recipient nor the Manual network fields are
    // checked; the remote control check at the end follows both branches.
    if (smsRulesApply(layout, form.status)) {
        if (auto failure = checkSmsOnly(form, codePage))
            return failure;
    } else {
        // One of the two is enough; which one is filled does not matter.
        if (form.phone.isEmpty() && form.email.isEmpty())
            return Message("mms.phone_and_email_missing");
        if (layout.phoneOrEmail) {
            if (auto failure = checkPhoneOrEmailModel(form, codePage))
                return failure;
        } else {
            if (auto failure = checkShortPhones(form))
                return failure;
            if (auto failure = checkFirstPhoneDigits(form, codePage))
                return failure;
            if (auto failure = checkExtraRecipients(form, kRecheckPhoneOrEmail, true, codePage))
                return failure;
            if (auto failure = checkEmail(form, codePage))
                return failure;
        }
        if (auto failure = checkManualNetwork(layout, form, codePage))
            return failure;
    }
    // Remote control needs a number in Phone No. Where this condition can hold, checkShortPhones
    // has already refused lengths 1 to 4, so it is an empty field that is caught here.
    if (!layout.phoneOrEmail && form.remoteHour != kRemoteControlOff && form.phone.size() < 5)
        return Message("mms.phone_missing");
    return std::nullopt;
}

QList<SetupRecord> buildSetupRecords(const MmsLayout& layout, const MmsForm& form,
                                     const SetupFileContext& context, ChosenNetwork network) {
    SetupRecord control = emptyRecord();
    // Two bytes describe the status: a code from mmsStatusCode and, next, the list position
    // counted from 1. For SMS at position 2 of a three-entry list, the code is 3 in the standard
    // dialog and 2 in the extended one, while the position byte is 3 in both.
    control[SetupOffset::StatusCode] = static_cast<uchar>(mmsStatusCode(layout, form.status));
    control[SetupOffset::Status] = static_cast<uchar>(form.status + 1);
    control[SetupOffset::ApnType] = static_cast<uchar>(form.apnType);
    writeSharedControl(control, {form.mode, form.picturesPerDay, context.cameraLanguage});
    control[SetupOffset::TvMode] = static_cast<uchar>(context.tvMode & 0xFF);
    control[SetupOffset::PhoneType] = static_cast<uchar>(form.phoneType != kDomesticPhone ? 1 : 0);
    // Country and operator come from `network`, not from form.country and form.operatorIndex, so a
    // caller must pass the bytes it wants in the file; what the form's lists show has no effect on
    // them.
    control[SetupOffset::Country] = static_cast<uchar>(network.country & 0xFF);
    control[SetupOffset::Operator] = static_cast<uchar>(network.operatorIndex & 0xFF);
    control[SetupOffset::RemoteHour] = static_cast<uchar>(form.remoteHour);
    QList<SetupRecord> records(kDataRecordCount);
    records[0] = control;
    // The text rows of mmsFields() decide which form texts are written and where, so a new text
    // field needs a row there and no line here.
    writeTextRecords(mmsFields(), form, records, context.codePage);
    return records;
}

quint16 setupAddend(bool international) {
    return international ? kSetupInternationalAddend : 0;
}
