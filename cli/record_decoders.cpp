#include "cli/record_decoders.h"

#include "cli/english_texts.h"
#include "cli/network_choice.h"
#include "cli/remote_hour_list.h"
#include "mms/mms_form.h"
#include "mms/operator_directory.h"
#include "smtp/smtp_form.h"

namespace {
constexpr int kAutoFlagOffset = 55; // record 0: 1 in Auto mode

quint16 withAddend(quint16 checksum, quint16 addend) {
    return static_cast<quint16>((checksum + addend) & 0xFFFF);
}

std::optional<DecodedRecordFile> readRecords(const QByteArray& bytes, DecodedFile& file) {
    QString error;
    auto decoded = decodeRecordFile(bytes, &error);
    if (!decoded)
        file.problem = QStringLiteral("%1: %2").arg(
            bytes.size() < kRecordFileSize ? QStringLiteral("truncated")
                                           : QStringLiteral("not a valid %1").arg(file.kind),
            error);
    return decoded;
}

QString checksumProblem(const DecodedRecordFile& decoded, const QString& expected) {
    return QStringLiteral("checksum mismatch: the file holds %1, its records give %2")
        .arg(hexWord(decoded.storedChecksum), expected);
}

DecodedField modeField(const SetupRecord& control, const char* modeList) {
    return listField(QStringLiteral("mode"), control[kAutoFlagOffset] == 1 ? 0 : 1,
                     englishOptions(modeList));
}

DecodedField picturesPerDay(const SetupRecord& control, int tens, int units) {
    return numberField(QStringLiteral("pictures-per-day"), control[tens] * 10 + control[units]);
}

DecodedField languageField(int language) {
    return numberField(QStringLiteral("language"), language, languageName(language));
}

// Country and operator bytes; in Manual mode both read "Other".
QList<DecodedField> networkFields(int country, int op, const QStringList& countries,
                                  const QStringList& operators) {
    if (country == kManualCountryByte) {
        const QString other = otherEntryName(kLanguageEnglish);
        return {numberField(QStringLiteral("country"), country, other),
                numberField(QStringLiteral("operator"), op, other)};
    }
    return {listField(QStringLiteral("country"), country, countries),
            listField(QStringLiteral("operator"), op, operators)};
}

struct TextRecord {
    const char* key;
    int record;
    bool secret;
};

// The text records that hold a password in setup.dat (8) or in smtp.dat (3 and 7).
bool holdsSecretInEitherKind(int record) {
    return record == 3 || record == 7 || record == 8;
}

// A file whose checksum holds is the kind it claims, and only that kind's passwords are
// masked. In a damaged file the kind is a guess, so every record that holds a password in
// either kind is masked.
void addTexts(const DecodedRecordFile& decoded, const DecodedFile& file,
              std::initializer_list<TextRecord> texts, QList<DecodedField>& fields) {
    for (const TextRecord& text : texts)
        fields << textField(QString::fromLatin1(text.key),
                            recordText(decoded.records.at(text.record)),
                            text.secret || (!file.valid && holdsSecretInEitherKind(text.record)));
}

// The smtp.dat header variant: the full dialog writes 1 at byte 8, the compact one 1 at
// bytes 6 and 7. Without the model, a header of three 1s fits both.
enum class HeaderGuess { Full, Compact, Either, Neither };

HeaderGuess smtpHeader(const SetupRecord& control, std::optional<int> model) {
    if (model)
        return modelInfo(*model).smtp == SmtpDialogKind::Full ? HeaderGuess::Full
                                                              : HeaderGuess::Compact;
    const bool fullFits = control[8] == 1;
    const bool compactFits = control[6] == 1 && control[7] == 1;
    if (fullFits && compactFits)
        return HeaderGuess::Either;
    if (fullFits)
        return HeaderGuess::Full;
    return compactFits ? HeaderGuess::Compact : HeaderGuess::Neither;
}
} // namespace

DecodedFile decodeSetupFile(const QByteArray& bytes, std::optional<int> model) {
    DecodedFile file;
    file.kind = QString::fromLatin1(kSetupFileName);
    const auto decoded = readRecords(bytes, file);
    if (!decoded)
        return file;
    const SetupRecord& control = decoded->records.at(0);
    const bool international = control[7] == 1;
    const quint16 computed = decoded->computedChecksum;
    const quint16 withInternational = withAddend(computed, kSetupInternationalAddend);
    file.valid = decoded->storedChecksum == computed ||
                 (international && decoded->storedChecksum == withInternational);
    if (!file.valid)
        file.problem = checksumProblem(
            *decoded, international ? QStringLiteral("%1 (%2 with the International addend)")
                                          .arg(hexWord(computed), hexWord(withInternational))
                                    : hexWord(computed));

    const QStringList statuses =
        model ? mmsStatusEntries(modelInfo(*model).mms, *model) : QStringList();
    const int country = control[8];
    file.fields << listField(QStringLiteral("status"), control[1] - 1, statuses)
                << numberField(QStringLiteral("status-code"), control[0])
                << modeField(control, "mms.mode_list")
                << listField(QStringLiteral("apn-type"), control[2],
                             {QStringLiteral("APN"), QStringLiteral("CSD")})
                << picturesPerDay(control, 3, 4) << languageField(control[5])
                << numberField(QStringLiteral("tv-mode"), control[6])
                << listField(QStringLiteral("phone-type"), control[7],
                             englishOptions("mms.phone_type_list"))
                << networkFields(country, control[9], mmsCountryList(kLanguageEnglish),
                                 mmsOperatorList(kLanguageEnglish, country))
                << listField(QStringLiteral("remote-hour"), control[10],
                             remoteHourOptions("mms.off"));
    addTexts(*decoded, file,
             {{"url", 1, false},
              {"apn", 2, false},
              {"gateway", 3, false},
              {"port", 4, false},
              {"phone", 5, false},
              {"email", 6, false},
              {"account", 7, false},
              {"password", 8, true},
              {"recipient2", 9, false},
              {"recipient3", 10, false}},
             file.fields);
    return file;
}

DecodedFile decodeSmtpFile(const QByteArray& bytes, std::optional<int> model) {
    DecodedFile file;
    file.kind = QString::fromLatin1(kSmtpFileName);
    const auto decoded = readRecords(bytes, file);
    if (!decoded)
        return file;
    const quint16 expected = withAddend(decoded->computedChecksum, kSmtpAddend);
    file.valid = decoded->storedChecksum == expected;
    if (!file.valid)
        file.problem = checksumProblem(*decoded, hexWord(expected));

    const SetupRecord& control = decoded->records.at(0);
    const HeaderGuess header = smtpHeader(control, model);
    const QStringList remoteHours = remoteHourOptions("smtp.off");
    switch (header) {
    case HeaderGuess::Full:
        file.form = QStringLiteral("full");
        file.fields << listField(QStringLiteral("status"), control[6],
                                 englishOptions("smtp.status_list"))
                    << listField(QStringLiteral("remote-hour"), control[7], remoteHours);
        break;
    case HeaderGuess::Compact:
        file.form = QStringLiteral("compact");
        file.fields << listField(QStringLiteral("remote-hour"), control[8], remoteHours);
        break;
    case HeaderGuess::Either:
        // Status VGA with hour 1 (full) or hour 1 (compact): the hour is 1 either way.
        file.form = QStringLiteral("full or compact (give --model to tell)");
        file.fields << listField(QStringLiteral("remote-hour"), control[8], remoteHours);
        break;
    case HeaderGuess::Neither:
        file.form = QStringLiteral("unknown header");
        file.fields << textField(
            QStringLiteral("header-bytes"),
            QStringLiteral("%1 %2 %3").arg(control[6]).arg(control[7]).arg(control[8]));
        break;
    }
    const int country = control[2];
    file.fields << modeField(control, "smtp.mode_list") << picturesPerDay(control, 3, 4)
                << languageField(control[5])
                << networkFields(country, control[1], gprsCountryList(kLanguageEnglish),
                                 gprsOperatorList(kLanguageEnglish, country));
    addTexts(*decoded, file,
             {{"apn", 1, false},
              {"account", 2, false},
              {"gprs-password", 3, true},
              {"server", 4, false},
              {"port", 5, false},
              {"sender", 6, false},
              {"sender-password", 7, true},
              {"phone", 8, false},
              {"sender-name", 9, false},
              {"recipient", 10, false}},
             file.fields);
    return file;
}
