// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target over every reader of the card files, over inspect's two printers and over the
// three loaders behind the dialogs' Load button: a card can hold anything (a damaged file, a
// photo renamed menu.dat, a file another tool wrote), and neither `velltarn inspect` nor Load
// may crash on it or tell anything false about it.
//
// The input is the file itself, so the seed corpus holds real files. Its first byte also picks
// the model the readers and loaders are given, besides reading without one.
//
// Speed: under the sanitizers nearly all the time goes into allocating, mostly in the JSON that
// inspect builds. So each distinct file read is printed once (an input that is no camera file
// reads the same with and without a model, and a record file without bytes above 0x7F the
// same in both code pages), and the printed JSON is read back once, not once per way of
// showing secrets, unless masking changed it.

#include "camera/camera_layout.h"
#include "camera/menu_format.h"
#include "camera/menu_loading.h"
#include "cli/menu_file_fields.h"
#include "cli/read_output.h"
#include "cli/record_file_fields.h"
#include "common/catalogue.h"
#include "mms/mms_layout.h"
#include "mms/setup_loading.h"
#include "records/record_file.h"
#include "smtp/smtp_layout.h"
#include "smtp/smtp_loading.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <variant>

namespace {
const QByteArray kDefaultCodePage = "IBM437";
// The code page of a Chinese system: its two-byte characters can swallow a text's ending zero.
const QByteArray kChineseCodePage = "GBK";
const QString kMask = QStringLiteral("********");
// A text record holds its text in the bytes before its character count at byte 57.
constexpr int kTextBytes = 57;

// A broken promise is a crash to libFuzzer, which then keeps the input that broke it.
void require(bool holds, const char* promise) {
    if (holds)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

bool endsRecordsWithCrLf(const QByteArray& bytes) {
    for (int record = 1; record <= kDataRecordCount + 1; ++record) {
        const int end = record * kRecordSize;
        if (bytes.at(end - 2) != '\r' || bytes.at(end - 1) != '\n')
            return false;
    }
    return true;
}

bool hasControlCharacter(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar character) {
        return character.category() == QChar::Other_Control;
    });
}

void checkRecordFile(const QByteArray& bytes) {
    QString error;
    const std::optional<StoredRecords> stored = readStoredRecords(bytes, &error);
    const bool wellFormed = bytes.size() == kRecordFileSize && endsRecordsWithCrLf(bytes);
    require(stored.has_value() == wellFormed, "a record file is read exactly when well formed");
    if (!stored) {
        require(!error.isEmpty(), "a record file that is not read says why");
        return;
    }
    require(stored->records.size() == kDataRecordCount, "a record file has eleven data records");
    for (const SetupRecord& record : stored->records)
        require(recordText(record, kDefaultCodePage).size() <= kTextBytes,
                "a record's text fits its record");
}

bool sameFile(const InspectedFile& one, const InspectedFile& other) {
    if (one.path != other.path || one.kind != other.kind || one.form != other.form ||
        one.valid != other.valid || one.problem != other.problem ||
        one.fields.size() != other.fields.size())
        return false;
    for (qsizetype index = 0; index < one.fields.size(); ++index) {
        const InspectedField& field = one.fields.at(index);
        const InspectedField& otherField = other.fields.at(index);
        if (field.key != otherField.key || field.value != otherField.value ||
            field.text != otherField.text || field.secret != otherField.secret)
            return false;
    }
    return true;
}

// A script reads the printed text back: it must parse to the very same object.
void requireReadsBack(const QJsonObject& json) {
    const QByteArray printed = QJsonDocument(json).toJson(QJsonDocument::Compact);
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(printed, &parseError);
    require(parseError.error == QJsonParseError::NoError && parsed.object() == json,
            "inspect --json prints JSON that reads back unchanged");
}

QJsonObject checkedJson(const InspectedFile& file, bool showSecrets) {
    const QJsonObject json = inspectJson(file, showSecrets);
    require(json.value(QStringLiteral("valid")).toBool() == file.valid,
            "inspect --json tells the file's verdict");
    const QJsonObject fields = json.value(QStringLiteral("fields")).toObject();
    require(fields.size() == file.fields.size(), "inspect --json shows every field once");
    for (const InspectedField& field : file.fields) {
        const QJsonValue shown = fields.value(field.key).toObject().value(QStringLiteral("value"));
        if (field.secret && !showSecrets)
            require(shown.toString().isEmpty() || shown.toString() == kMask,
                    "inspect --json hides a secret unless asked to show it");
        else
            require(shown == field.value, "inspect --json shows a field's value unchanged");
    }
    return json;
}

void checkLines(const InspectedFile& file, bool showSecrets) {
    const QStringList lines = inspectLines(file, showSecrets);
    require(lines.size() == file.fields.size() + 1, "inspect shows a headline and each field");
    for (const QString& line : lines) {
        require(!line.endsWith(QLatin1Char(' ')), "inspect's lines end without blanks");
        require(!hasControlCharacter(line),
                "no control character of a file reaches the terminal (an escape sequence)");
    }
}

// The files read from one input whose printers have run.
using PrintedFiles = QList<InspectedFile>;

void checkPrinters(const InspectedFile& file, PrintedFiles& printed) {
    for (const InspectedFile& done : std::as_const(printed)) {
        if (sameFile(done, file))
            return;
    }
    printed.append(file);
    checkLines(file, false);
    checkLines(file, true);
    const QJsonObject shown = checkedJson(file, true);
    requireReadsBack(shown);
    const QJsonObject masked = checkedJson(file, false);
    if (masked != shown)
        requireReadsBack(masked);
}

// Load takes a file only when it is one the camera reads: never a file inspect calls damaged,
// foreign or of the wrong size, and never the factory-settings command.
void requireLoadedIsValid(const InspectedFile& file) {
    require(file.valid, "Load takes only a file that inspect calls valid");
    require(file.form != QLatin1String("factory"), "Load takes no factory-settings file");
}

void requireRefusalFits(const LoadRefusal& refusal, const QByteArray& bytes, qint64 size) {
    using Reason = LoadRefusal::Reason;
    if (refusal.reason == Reason::WrongSize)
        require(refusal.size == bytes.size() && refusal.expectedSize == size,
                "Load names the file's size and its kind's");
    if (bytes.size() != size)
        require(refusal.reason == Reason::WrongSize || refusal.reason == Reason::Foreign,
                "Load refuses a file of another size as what it is");
}

void checkMenuLoading(const QByteArray& bytes, int model, const InspectedFile& inspected) {
    const auto loaded = loadMenuFile(bytes, cameraLayoutForModel(model));
    if (std::holds_alternative<CameraForm>(loaded))
        requireLoadedIsValid(inspected);
    else
        requireRefusalFits(std::get<LoadRefusal>(loaded), bytes, kMenuFileSize);
}

void checkRecordLoading(const QByteArray& bytes, int model, const InspectedFile& setup,
                        const InspectedFile& smtp, const QByteArray& codePage) {
    const auto setupLoaded = loadSetupFile(bytes, mmsLayoutForModel(model), codePage);
    if (std::holds_alternative<SetupLoad>(setupLoaded))
        requireLoadedIsValid(setup);
    else
        requireRefusalFits(std::get<LoadRefusal>(setupLoaded), bytes, kRecordFileSize);
    const auto smtpLoaded = loadSmtpFile(bytes, smtpLayoutForModel(model), codePage);
    if (std::holds_alternative<SmtpForm>(smtpLoaded))
        requireLoadedIsValid(smtp);
    else
        requireRefusalFits(std::get<LoadRefusal>(smtpLoaded), bytes, kRecordFileSize);
    require(!std::holds_alternative<SetupLoad>(setupLoaded) ||
                !std::holds_alternative<SmtpForm>(smtpLoaded),
            "no file loads both as setup.dat and as smtp.dat");
}

// The same bytes read with and without the model: the model only names positions, it never
// changes whether the camera would take the file.
void requireSameVerdict(const InspectedFile& withoutModel, const InspectedFile& withModel) {
    require(withoutModel.kind == withModel.kind && withoutModel.valid == withModel.valid &&
                withoutModel.problem == withModel.problem,
            "the model does not change a file's verdict");
}

void requireConsistent(const InspectedFile& file, const char* kind) {
    require(file.kind == QLatin1String(kind), "an inspect reader names the kind it reads");
    require(file.valid == file.problem.isEmpty(),
            "a file is invalid exactly when it has a problem");
}

void checkMenuFile(const QByteArray& bytes, int model, PrintedFiles& printed) {
    const InspectedFile withoutModel = readMenuFileForInspect(bytes, std::nullopt);
    const InspectedFile withModel = readMenuFileForInspect(bytes, cameraLayoutForModel(model));
    for (const InspectedFile* file : {&withoutModel, &withModel}) {
        requireConsistent(*file, "menu.dat");
        checkPrinters(*file, printed);
    }
    requireSameVerdict(withoutModel, withModel);
    checkMenuLoading(bytes, model, withModel);
}

void checkSettingFiles(const QByteArray& bytes, int model, PrintedFiles& printed,
                       const QByteArray& codePage) {
    const InspectedFile setupWithout = readSetupFileForInspect(bytes, std::nullopt, codePage);
    const InspectedFile setupWith = readSetupFileForInspect(bytes, model, codePage);
    const InspectedFile smtpWithout = readSmtpFileForInspect(bytes, std::nullopt, codePage);
    const InspectedFile smtpWith = readSmtpFileForInspect(bytes, model, codePage);
    for (const InspectedFile* file : {&setupWithout, &setupWith}) {
        requireConsistent(*file, "setup.dat");
        checkPrinters(*file, printed);
    }
    for (const InspectedFile* file : {&smtpWithout, &smtpWith}) {
        requireConsistent(*file, "smtp.dat");
        checkPrinters(*file, printed);
    }
    requireSameVerdict(setupWithout, setupWith);
    requireSameVerdict(smtpWithout, smtpWith);
    checkRecordLoading(bytes, model, setupWith, smtpWith, codePage);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Models 0 (a stored 0) to 19; without input there is no byte to pick one from.
    const int model = bytes.isEmpty() ? 0 : static_cast<uchar>(bytes.at(0)) % (kModelCount + 1);
    PrintedFiles printed;

    checkRecordFile(bytes);
    checkMenuFile(bytes, model, printed);
    checkSettingFiles(bytes, model, printed, kDefaultCodePage);
    // Only the record files hold text, so only they are read again in the Chinese code page.
    if (bytes.size() == kRecordFileSize)
        checkSettingFiles(bytes, model, printed, kChineseCodePage);
    return 0;
}
