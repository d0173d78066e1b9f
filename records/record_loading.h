// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/generate_result.h"
#include "common/languages.h"
#include "common/loading_messages.h"
#include "records/control_record.h"
#include "records/directory_fill.h"
#include "records/form_field.h"
#include "records/record_file_kind.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <variant>

// Loading setup.dat and smtp.dat into their dialogs, written once over a description of the
// file kind (loadRecordFile below), with the refusals and the walks over a form's field table
// it is made of.

LoadRefusal recordFileRefusal(LoadRefusal::Reason reason, const char* fileName);
// The file was written for another model: `setting` names what does not fit (a text-table key
// or a name the same in every language), or is empty.
LoadRefusal notFittingRefusal(const char* fileName, const QString& setting);
// The file holds values the dialog's Generate refuses with `check`.
LoadRefusal refusedByCheckRefusal(const char* fileName, const Message& check);

// The first text field whose text is longer than the dialog's field takes; nullptr if none.
template <typename Form, typename Layout>
const FieldRow<Form, Layout>* textTooLong(const QList<FieldRow<Form, Layout>>& fields,
                                          const Layout& layout, const Form& form) {
    for (const auto& field : fields) {
        if (!field.isText())
            continue;
        const int limit = field.textLimit(layout, form);
        if (limit > 0 && (form.*field.text).size() > limit)
            return &field;
    }
    return nullptr;
}

// The first text field whose text differs between the two forms; nullptr if none.
template <typename Form, typename Layout>
const FieldRow<Form, Layout>* textDiffering(const QList<FieldRow<Form, Layout>>& fields,
                                            const Form& one, const Form& other) {
    for (const auto& field : fields) {
        if (field.isText() && one.*field.text != other.*field.text)
            return &field;
    }
    return nullptr;
}

// Empties the texts Auto mode takes from the operator directory at Generate: the dialog shows
// them empty there, whatever the directory gave the last file.
template <typename Form, typename Layout>
void clearDirectoryTexts(const QList<FieldRow<Form, Layout>>& fields, Form& form) {
    for (const auto& field : fields) {
        if (field.isText() && field.has(FieldFlag::FromDirectory))
            (form.*field.text).clear();
    }
}

// The positions a list or number field takes in the dialog of `layout`: a number its row's
// range, a list its entries; in Manual mode the country and operator lists hold "Other" alone.
template <typename Kind>
IntRange rangeOfRow(const typename Kind::Field& field, const typename Kind::Layout& layout,
                    const typename Kind::Form& form) {
    if (field.kind == FieldKind::Number)
        return field.range;
    if (form.mode == kManualMode && isNetworkList(field.source))
        return {0, 0};
    const QStringList entries = Kind::fieldOptions(field, layout, kLanguageEnglish, form.country);
    return {0, int(entries.size()) - 1};
}

// The first list or number the dialog of `layout` cannot hold as `form` has it; a field the
// layout does not offer must keep the value the dialog starts with. nullptr if none.
template <typename Kind>
const typename Kind::Field* numberNotFitting(const typename Kind::Form& form,
                                             const typename Kind::Layout& layout) {
    const typename Kind::Form start;
    for (const auto& field : Kind::fields()) {
        if (!field.holdsOneNumber())
            continue;
        const int value = form.*field.number;
        if (!field.offered(layout)) {
            if (value != start.*field.number)
                return &field;
            continue;
        }
        const IntRange range = rangeOfRow<Kind>(field, layout, form);
        if (value < range.min || value > range.max)
            return &field;
    }
    return nullptr;
}

// The field of the network byte that Manual mode stores as no dialog writes it (country 128,
// operator 0); nullptr if both are as Manual mode writes them, or the mode is Auto.
template <typename Kind, typename Reading>
const typename Kind::Field* manualNetworkNotFitting(const Reading& reading) {
    if (reading.values.mode != kManualMode)
        return nullptr;
    const bool countryFits = reading.countryByte == kManualModeCountry;
    const bool operatorFits = reading.operatorByte == 0;
    for (const auto& field : Kind::fields()) {
        if ((isCountryList(field.source) && !countryFits) ||
            (isOperatorList(field.source) && !operatorFits))
            return &field;
    }
    return nullptr;
}

// Whether the `bytes` of the kind's file hold settings that its dialog of `layout` can show and
// then write back unchanged, or why not (the refusal's path is left to the caller). A file is
// taken only when every value fits the dialog's lists and fields, in the combination its mode
// allows, Generate's checks pass and Generate would write the same records again, the camera
// language (and the display mode) aside. Texts are read and written again in the OEM code page
// `codePage`. `Kind` gives, besides the description of the file kind (records/record_reader.h,
// records/directory_fill.h):
//   Loaded                      what the dialog takes from the file
//   read(bytes, layout, codePage)         the file's reading
//   ownBytesNotFitting(reading, layout)   the label of a value of the kind's own bytes the
//                               dialog cannot hold, or nullptr
//   writeAgain(reading, layout, codePage) the dialog's Generate for what was read
//   loaded(form, reading)       what the dialog takes
template <typename Kind>
std::variant<typename Kind::Loaded, LoadRefusal> loadRecordFile(const QByteArray& bytes,
                                                                const typename Kind::Layout& layout,
                                                                const QByteArray& codePage) {
    using Reason = LoadRefusal::Reason;
    const auto notFitting = [&](const typename Kind::Field& field) {
        return notFittingRefusal(Kind::fileName, Kind::settingName(field, layout));
    };
    const auto reading = Kind::read(bytes, layout, codePage);
    if (!reading.wellFormed)
        return recordFileRefusal(Reason::Foreign, Kind::fileName);
    if (!reading.valid) {
        if (recordFileKind(bytes) != Kind::otherKind)
            return recordFileRefusal(Reason::Damaged, Kind::fileName);
        LoadRefusal foreign = recordFileRefusal(Reason::Foreign, Kind::fileName);
        foreign.otherKind = QString::fromLatin1(Kind::otherFileName);
        return foreign;
    }
    const auto& form = reading.values;
    if (const auto* field = numberNotFitting<Kind>(form, layout))
        return notFitting(*field);
    if (const auto* field = manualNetworkNotFitting<Kind>(reading))
        return notFitting(*field);
    if (const char* setting = Kind::ownBytesNotFitting(reading, layout))
        return notFittingRefusal(Kind::fileName, QString::fromLatin1(setting));
    if (const auto* field = textTooLong(Kind::fields(), layout, form))
        return notFitting(*field);

    // A refusal names its field in English, as the load messages name settings.
    const GenerateResult again = Kind::writeAgain(reading, layout, codePage);
    if (const auto* refusal = std::get_if<GenerateRefusal>(&again))
        return refusedByCheckRefusal(Kind::fileName, refusal->message);
    if (const auto* field = textDiffering(Kind::fields(), withDirectoryTexts<Kind>(form), form))
        return notFitting(*field);
    QString problem;
    const QString kind = QString::fromLatin1(Kind::fileName);
    const auto records = readStoredRecordsAs(bytes, kind, problem);
    const auto recordsAgain = readStoredRecordsAs(std::get<QByteArray>(again), kind, problem);
    // Every record, texts too: a character count that is not its text's, or bytes after a
    // text's end, would be dropped unseen by the next Generate.
    if (!records || !recordsAgain || recordsAgain->records != records->records)
        return recordFileRefusal(Reason::OtherModel, Kind::fileName);

    auto shown = form;
    if (form.mode == kAutoMode)
        clearDirectoryTexts(Kind::fields(), shown);
    return Kind::loaded(shown, reading);
}
