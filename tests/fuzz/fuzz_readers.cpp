// libFuzzer target over every reader of the card files and over inspect's two printers: a card
// can hold anything (a damaged file, a photo renamed menu.dat, a file another tool wrote), and
// `velltarn inspect` must describe it without crashing and without telling anything false.
//
// The input is the file itself, so the seed corpus holds real files. Its first byte also picks
// the model the decoders are given, besides decoding without one.

#include "camera/camera_layout.h"
#include "cli/menu_decoder.h"
#include "cli/readback_output.h"
#include "cli/record_decoders.h"
#include "common/catalogue.h"
#include "common/oem_text.h"
#include "records/record_file.h"

#include <QJsonDocument>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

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
    const std::optional<DecodedRecordFile> decoded = decodeRecordFile(bytes, &error);
    const bool wellFormed = bytes.size() == kRecordFileSize && endsRecordsWithCrLf(bytes);
    require(decoded.has_value() == wellFormed, "a record file is read exactly when well formed");
    if (!decoded) {
        require(!error.isEmpty(), "a record file that is not read says why");
        return;
    }
    require(decoded->records.size() == kDataRecordCount, "a record file has eleven data records");
    for (const SetupRecord& record : decoded->records)
        require(recordText(record).size() <= kTextBytes, "a record's text fits its record");
}

void checkPrinters(const DecodedFile& file) {
    for (const bool showSecrets : {false, true}) {
        const QStringList lines = inspectLines(file, showSecrets);
        require(lines.size() == file.fields.size() + 1, "inspect shows a headline and each field");
        for (const QString& line : lines) {
            require(!line.endsWith(QLatin1Char(' ')), "inspect's lines end without blanks");
            require(!hasControlCharacter(line),
                    "no control character of a file reaches the terminal (an escape sequence)");
        }

        const QJsonObject json = inspectJson(file, showSecrets);
        require(json.value(QStringLiteral("valid")).toBool() == file.valid,
                "inspect --json tells the file's verdict");
        const QJsonObject fields = json.value(QStringLiteral("fields")).toObject();
        require(fields.size() == file.fields.size(), "inspect --json shows every field once");
        for (const DecodedField& field : file.fields) {
            const QJsonValue shown =
                fields.value(field.key).toObject().value(QStringLiteral("value"));
            if (field.secret && !showSecrets)
                require(shown.toString().isEmpty() || shown.toString() == kMask,
                        "inspect --json hides a secret unless asked to show it");
            else
                require(shown == field.value, "inspect --json shows a field's value unchanged");
        }
        // A script reads the printed text back: it must parse to the very same object.
        const QByteArray printed = QJsonDocument(json).toJson(QJsonDocument::Compact);
        QJsonParseError parseError;
        const QJsonDocument parsed = QJsonDocument::fromJson(printed, &parseError);
        require(parseError.error == QJsonParseError::NoError && parsed.object() == json,
                "inspect --json prints JSON that reads back unchanged");
    }
}

// The same bytes read with and without the model: the model only names positions, it never
// changes whether the camera would take the file.
void requireSameVerdict(const DecodedFile& withoutModel, const DecodedFile& withModel) {
    require(withoutModel.kind == withModel.kind && withoutModel.valid == withModel.valid &&
                withoutModel.problem == withModel.problem,
            "the model does not change a file's verdict");
}

void requireConsistent(const DecodedFile& file, const char* kind) {
    require(file.kind == QLatin1String(kind), "a decoder names the kind it reads");
    require(file.valid == file.problem.isEmpty(),
            "a file is invalid exactly when it has a problem");
}

void checkMenuFile(const QByteArray& bytes, int model) {
    const DecodedFile withoutModel = decodeMenuFile(bytes, std::nullopt);
    const DecodedFile withModel = decodeMenuFile(bytes, cameraLayoutForModel(model));
    for (const DecodedFile* file : {&withoutModel, &withModel}) {
        requireConsistent(*file, "menu.dat");
        checkPrinters(*file);
    }
    requireSameVerdict(withoutModel, withModel);
}

void checkSettingFiles(const QByteArray& bytes, int model) {
    const DecodedFile setupWithout = decodeSetupFile(bytes, std::nullopt);
    const DecodedFile setupWith = decodeSetupFile(bytes, model);
    const DecodedFile smtpWithout = decodeSmtpFile(bytes, std::nullopt);
    const DecodedFile smtpWith = decodeSmtpFile(bytes, model);
    for (const DecodedFile* file : {&setupWithout, &setupWith}) {
        requireConsistent(*file, "setup.dat");
        checkPrinters(*file);
    }
    for (const DecodedFile* file : {&smtpWithout, &smtpWith}) {
        requireConsistent(*file, "smtp.dat");
        checkPrinters(*file);
    }
    requireSameVerdict(setupWithout, setupWith);
    requireSameVerdict(smtpWithout, smtpWith);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // The code page is process-wide state; every input starts from the program's usual one.
    setOemCodePage(kDefaultCodePage);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Models 0 (a stored 0) to 19; without input there is no byte to pick one from.
    const int model = bytes.isEmpty() ? 0 : static_cast<uchar>(bytes.at(0)) % (kModelCount + 1);

    checkRecordFile(bytes);
    checkMenuFile(bytes, model);
    checkSettingFiles(bytes, model);
    // Only the record files hold text, so only they are read again in the Chinese code page.
    if (bytes.size() == kRecordFileSize) {
        setOemCodePage(kChineseCodePage);
        checkSettingFiles(bytes, model);
        setOemCodePage(kDefaultCodePage);
    }
    return 0;
}
