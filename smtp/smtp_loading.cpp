// SPDX-License-Identifier: GPL-3.0-or-later
#include "smtp/smtp_loading.h"

#include "common/languages.h"
#include "network/operator_directory.h"
#include "records/record_file_kind.h"
#include "records/record_loading.h"
#include "records/record_rules.h"
#include "smtp/smtp_fields.h"
#include "smtp/smtp_file.h"
#include "smtp/smtp_reader.h"

namespace {
bool within(int value, int first, int last) {
    return value >= first && value <= last;
}

// Whether the file's header is one the other variant writes: the Status list tells the full
// dialog from the compact one.
bool headerOfOtherVariant(const QByteArray& bytes, const SmtpLayout& layout,
                          const QByteArray& codePage) {
    const SmtpHeaderReading header = readSmtpFile(bytes, std::nullopt, codePage).header;
    if (layout.header == SmtpHeaderVariant::Full)
        return header == SmtpHeaderReading::Compact;
    return header == SmtpHeaderReading::Full;
}

// The label of the first list or number of record 0 the dialog cannot hold as the file has it.
const char* controlNotFitting(const SmtpForm& form, const SmtpLayout& layout) {
    if (layout.hasStatus && !within(form.smtpStatus, 0, 2))
        return "smtp.status";
    if (!within(form.remoteHour, 0, kSmtpRemoteControlOff))
        return "smtp.remote_control";
    if (!within(form.picturesPerDay, kPicturesPerDayRange.min, kPicturesPerDayRange.max))
        return "smtp.pictures_per_day";
    if (form.mode == kManualMode)
        return nullptr;
    if (!within(form.country, 0, kGprsCountryCount - 1))
        return "smtp.country";
    if (!within(form.operatorIndex, 0, gprsOperatorCount(form.country) - 1))
        return "smtp.operator";
    return nullptr;
}

LoadRefusal notFitting(const char* setting) {
    return notFittingRefusal(kSmtpFileName, QString::fromLatin1(setting));
}
} // namespace

std::variant<SmtpForm, LoadRefusal> loadSmtpFile(const QByteArray& bytes, const SmtpLayout& layout,
                                                 const QByteArray& codePage) {
    using Reason = LoadRefusal::Reason;
    const SmtpFileReading reading = readSmtpFile(bytes, layout.header, codePage);
    if (!reading.wellFormed)
        return recordFileRefusal(Reason::Foreign, kSmtpFileName);
    if (!reading.valid) {
        if (recordFileKind(bytes) != RecordFileKind::Setup)
            return recordFileRefusal(Reason::Damaged, kSmtpFileName);
        LoadRefusal foreign = recordFileRefusal(Reason::Foreign, kSmtpFileName);
        foreign.otherKind = QString::fromLatin1(kSetupFileName);
        return foreign;
    }
    if (headerOfOtherVariant(bytes, layout, codePage))
        return notFitting("smtp.status");
    const SmtpForm& form = reading.values;
    if (const char* setting = controlNotFitting(form, layout))
        return notFitting(setting);
    if (const SmtpField* field = textTooLong(smtpFields(), layout, form))
        return notFitting(field->label);

    // What the dialog's Generate writes from these values, with the same language; a refusal
    // names its field in English, as the load messages name settings.
    const GenerateResult again = generateSmtpFile(layout, form, reading.language, codePage);
    if (const auto* refusal = std::get_if<GenerateRefusal>(&again))
        return refusedByCheckRefusal(kSmtpFileName, refusal->message);
    if (const SmtpField* field = textDiffering(smtpFields(), withGprsFromOperator(form), form))
        return notFitting(field->label);
    QString problem;
    const auto decoded = decodeRecordFileAs(bytes, QString::fromLatin1(kSmtpFileName), problem);
    const auto decodedAgain = decodeRecordFileAs(std::get<QByteArray>(again),
                                                 QString::fromLatin1(kSmtpFileName), problem);
    if (!decoded || !decodedAgain || decodedAgain->records.at(0) != decoded->records.at(0) ||
        decodedAgain->records.at(SmtpText::SenderName) != decoded->records.at(SmtpText::SenderName))
        return recordFileRefusal(Reason::OtherModel, kSmtpFileName);

    SmtpForm load = form;
    if (form.mode == kAutoMode)
        clearDirectoryTexts(smtpFields(), load);
    return load;
}
