// SPDX-License-Identifier: GPL-3.0-or-later
#include "smtp/smtp_form.h"

#include "common/oem_text.h"
#include "smtp/smtp_fields.h"

namespace {
// Shared by both phone checks of checkSmtpForm, so a short number reads the same whichever of them
// refuses it.
const Message kPhoneError("smtp.phone_error");

// Reports the first fault only: "a" is missing, "ab" has no at sign, "ab@c" has no dot. The dot
// may stand anywhere, so "a.b@c" passes.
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

const Message kInputEmail("records.input_email");
const Message kEmailAt("records.email_no_at");
const Message kEmailDot("records.email_no_dot");

// Record 9: the sender's user name, the part of the address before its first "@".
SetupRecord senderNameRecord(const QString& senderEmail, const QByteArray& codePage) {
    // Zero-filled and converted first, because the record stores code page bytes and the search
    // for "@" runs on those bytes.
    char converted[kRecordSize] = {};
    wideToOem(senderEmail, codePage, converted, kRecordSize);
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

std::optional<Message> checkSmtpForm(const SmtpLayout& layout, const SmtpForm& form) {
    // Only Manual mode needs a typed APN; Auto mode has had its operator settings checked before
    // this point.
    if (form.mode == kManualMode && form.apn.size() < 2)
        return Message("smtp.apn_missing");
    if (form.smtpServer.size() < 2)
        return Message("smtp.server_missing");
    if (form.smtpPort.size() < 2)
        return Message("smtp.port_missing");
    if (auto failure = checkAddress(form.senderEmail, kInputEmail, kEmailAt, kEmailDot))
        return failure;
    if (form.senderPassword.size() < 2)
        return Message("smtp.sender_password_missing");
    if (auto failure = checkAddress(form.recipientEmail, layout.recipientMissing,
                                    layout.recipientWithoutAt, layout.recipientWithoutDot))
        return failure;
    const auto phoneLength = form.phoneNumber.size();
    // An empty number passes here, while "123" is refused in a layout that sets the flag.
    if (layout.refusesShortPhone && phoneLength >= 1 && phoneLength <= 4)
        return kPhoneError;
    // Any hour but the off value 25 needs a number of at least 5 characters, so an empty one is
    // refused too. With hour 25 this check lets every length through.
    if (form.remoteHour != kSmtpRemoteControlOff && phoneLength < 5)
        return kPhoneError;
    return std::nullopt;
}

QList<SetupRecord> buildSmtpRecords(SmtpHeaderVariant variant, const SmtpForm& form,
                                    int cameraLanguage, const QByteArray& codePage) {
    SetupRecord control = emptyRecord();
    control[SmtpOffset::Operator] = static_cast<uchar>(form.operatorIndex);
    // Manual mode replaces the country position with its own constant, which is how the file tells
    // the modes apart in this byte; the operator byte is written in both modes.
    control[SmtpOffset::Country] =
        static_cast<uchar>(form.mode == kAutoMode ? form.country : kManualModeCountry);
    writeSharedControl(control, {form.mode, form.picturesPerDay, cameraLanguage});
    const SmtpHeaderOffsets header = smtpHeaderOffsets(variant);
    for (const int marker : header.markers)
        control[size_t(marker)] = kSmtpHeaderMarker;
    // The compact header has no status byte and leaves the offset at -1, which must not be used as
    // an index.
    if (header.status >= 0)
        control[size_t(header.status)] = static_cast<uchar>(form.smtpStatus);
    control[size_t(header.remoteHour)] = static_cast<uchar>(form.remoteHour);
    QList<SetupRecord> records(kDataRecordCount);
    records[0] = control;
    writeTextRecords(smtpFields(), form, records, codePage);
    // Record 9 is derived from the sender's address and not typed, so it is built apart from the
    // table's texts.
    records[SmtpText::SenderName] = senderNameRecord(form.senderEmail, codePage);
    return records;
}
