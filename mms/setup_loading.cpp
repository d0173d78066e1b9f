// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/setup_loading.h"

#include "common/languages.h"
#include "mms/mms_fields.h"
#include "mms/mms_rules.h"
#include "mms/operator_lookup.h"
#include "mms/setup_file.h"
#include "mms/setup_reader.h"
#include "network/operator_directory.h"
#include "records/control_record.h"
#include "records/record_file_kind.h"
#include "records/record_loading.h"

namespace {
bool within(int value, int first, int last) {
    return value >= first && value <= last;
}

LoadRefusal notFitting(const char* setting) {
    return notFittingRefusal(kSetupFileName, QString::fromLatin1(setting));
}

// The label of the first list or number of record 0 the dialog cannot hold as the file has it.
const char* controlNotFitting(const SetupFileReading& reading, const MmsLayout& layout) {
    const MmsForm& form = reading.values;
    const bool manual = form.mode == kManualMode;
    if (!within(form.status, 0, int(layout.statusEntries.size()) - 1) ||
        reading.statusCode != mmsStatusCode(layout, form.status))
        return "mms.status";
    // CSD is offered only where the network values are typed.
    if (!within(form.apnType, 0, manual ? 1 : 0))
        return "mms.apn_type";
    if (!within(form.phoneType, 0, layout.phoneOrEmail ? 0 : 1))
        return "mms.phone_type";
    if (!within(form.remoteHour, 0, kRemoteControlOff))
        return "mms.remote_control";
    if (!within(form.picturesPerDay, kPicturesPerDayRange.min, kPicturesPerDayRange.max))
        return "mms.pictures_per_day";
    if (manual)
        return nullptr;
    if (!within(form.country, 0, kCountryCount - 1))
        return "mms.country";
    if (!within(form.operatorIndex, 0, mmsOperatorCount(form.country) - 1))
        return "mms.operator";
    return nullptr;
}

QString labelOf(const MmsField& field, const MmsLayout& layout) {
    const char* label = mmsFieldLabel(field, layout);
    // The APN field has no label of its own; its name is the same in every language.
    return label ? QString::fromLatin1(label) : QStringLiteral("APN");
}
} // namespace

std::variant<SetupLoad, LoadRefusal> loadSetupFile(const QByteArray& bytes, const MmsLayout& layout,
                                                   const QByteArray& codePage) {
    using Reason = LoadRefusal::Reason;
    const SetupFileReading reading = readSetupFile(bytes, codePage);
    if (!reading.wellFormed)
        return recordFileRefusal(Reason::Foreign, kSetupFileName);
    if (!reading.valid) {
        if (recordFileKind(bytes) != RecordFileKind::Smtp)
            return recordFileRefusal(Reason::Damaged, kSetupFileName);
        LoadRefusal foreign = recordFileRefusal(Reason::Foreign, kSetupFileName);
        foreign.otherKind = QString::fromLatin1(kSmtpFileName);
        return foreign;
    }
    const MmsForm& form = reading.values;
    if (const char* setting = controlNotFitting(reading, layout))
        return notFitting(setting);
    if (const MmsField* field = textTooLong(mmsFields(), layout, form))
        return notFittingRefusal(kSetupFileName, labelOf(*field, layout));

    // What the dialog's Generate writes from these values, with the same language and display
    // mode; a refusal names its field in English, as the load messages name settings.
    const GenerateResult again = generateSetupFile(
        layout, form, {reading.language, reading.tvMode, codePage}, reading.network);
    if (const auto* refusal = std::get_if<GenerateRefusal>(&again))
        return refusedByCheckRefusal(kSetupFileName, refusal->message);
    MmsForm written = form;
    lookUpOperator(written, reading.network);
    if (const MmsField* field = textDiffering(mmsFields(), written, form))
        return notFittingRefusal(kSetupFileName, labelOf(*field, layout));
    QString problem;
    const auto decoded = decodeRecordFileAs(bytes, QString::fromLatin1(kSetupFileName), problem);
    const auto decodedAgain = decodeRecordFileAs(std::get<QByteArray>(again),
                                                 QString::fromLatin1(kSetupFileName), problem);
    if (!decoded || !decodedAgain || decodedAgain->records.at(0) != decoded->records.at(0))
        return recordFileRefusal(Reason::OtherModel, kSetupFileName);

    SetupLoad load{form, reading.network};
    if (form.mode == kAutoMode)
        clearDirectoryTexts(mmsFields(), load.form);
    return load;
}
