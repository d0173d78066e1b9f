#include "cli/record_decoders.h"

#include "cli/english_texts.h"
#include "cli/remote_hour_list.h"
#include "mms/operator_directory.h"
#include "mms/setup_format.h"
#include "mms/setup_reader.h"
#include "smtp/smtp_reader.h"

namespace {
DecodedField modeField(int mode, const char* modeList) {
    return listField(QStringLiteral("mode"), mode, englishOptions(modeList));
}

DecodedField picturesPerDay(int pictures) {
    return numberField(QStringLiteral("pictures-per-day"), pictures);
}

DecodedField languageField(int language) {
    return numberField(QStringLiteral("language"), language, languageName(language));
}

// Country and operator bytes; in Manual mode both read "Other".
QList<DecodedField> networkFields(int country, int op, const QStringList& countries,
                                  const QStringList& operators) {
    if (country == kManualModeCountry) {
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
    QString text;
    bool secret;
};

// The text records that hold a password in setup.dat or in smtp.dat.
bool holdsSecretInEitherKind(int record) {
    return record == SetupText::Password || record == SmtpText::GprsPassword ||
           record == SmtpText::SenderPassword;
}

// A file whose checksum holds is the kind it claims, and only that kind's passwords are
// masked. In a damaged file the kind is a guess, so every record that holds a password in
// either kind is masked.
void addTexts(bool valid, const QList<TextRecord>& texts, QList<DecodedField>& fields) {
    for (const TextRecord& text : texts)
        fields << textField(QString::fromLatin1(text.key), text.text,
                            text.secret || (!valid && holdsSecretInEitherKind(text.record)));
}

std::optional<SmtpHeaderVariant> headerOfModel(std::optional<int> model) {
    if (!model)
        return std::nullopt;
    return headerVariant(modelInfo(*model).smtp);
}
} // namespace

DecodedFile decodeSetupFile(const QByteArray& bytes, std::optional<int> model) {
    const SetupFileReading reading = readSetupFile(bytes);
    DecodedFile file;
    file.kind = QString::fromLatin1(kSetupFileName);
    file.valid = reading.valid;
    file.problem = reading.problem;
    if (!reading.wellFormed)
        return file;

    const MmsForm& form = reading.values;
    const QStringList statuses =
        model ? mmsStatusEntries(modelInfo(*model).mms, *model) : QStringList();
    const int country = reading.countryByte;
    file.fields << listField(QStringLiteral("status"), form.status, statuses)
                << numberField(QStringLiteral("status-code"), reading.statusCode)
                << modeField(form.mode, "mms.mode_list")
                << listField(QStringLiteral("apn-type"), form.apnType,
                             {QStringLiteral("APN"), QStringLiteral("CSD")})
                << picturesPerDay(form.picturesPerDay) << languageField(reading.language)
                << numberField(QStringLiteral("tv-mode"), reading.tvMode)
                << listField(QStringLiteral("phone-type"), form.international,
                             englishOptions("mms.phone_type_list"))
                << networkFields(country, reading.operatorByte, mmsCountryList(kLanguageEnglish),
                                 mmsOperatorList(kLanguageEnglish, country))
                << listField(QStringLiteral("remote-hour"), form.remoteHour,
                             remoteHourOptions("mms.off"));
    addTexts(file.valid,
             {{"url", SetupText::Url, form.url, false},
              {"apn", SetupText::Apn, form.apn, false},
              {"gateway", SetupText::Gateway, form.gateway, false},
              {"port", SetupText::Port, form.port, false},
              {"phone", SetupText::Phone1, form.phone1, false},
              {"email", SetupText::Email, form.email, false},
              {"account", SetupText::Account, form.account, false},
              {"password", SetupText::Password, form.password, true},
              {"recipient2", SetupText::Phone2, form.phone2, false},
              {"recipient3", SetupText::Phone3, form.phone3, false}},
             file.fields);
    return file;
}

DecodedFile decodeSmtpFile(const QByteArray& bytes, std::optional<int> model) {
    const SmtpFileReading reading = readSmtpFile(bytes, headerOfModel(model));
    DecodedFile file;
    file.kind = QString::fromLatin1(kSmtpFileName);
    file.valid = reading.valid;
    file.problem = reading.problem;
    if (!reading.wellFormed)
        return file;

    const SmtpForm& form = reading.values;
    const QStringList remoteHours = remoteHourOptions("smtp.off");
    switch (reading.header) {
    case SmtpHeaderReading::Full:
        file.form = QStringLiteral("full");
        file.fields << listField(QStringLiteral("status"), form.smtpStatus,
                                 englishOptions("smtp.status_list"))
                    << listField(QStringLiteral("remote-hour"), form.remoteHour, remoteHours);
        break;
    case SmtpHeaderReading::Compact:
        file.form = QStringLiteral("compact");
        file.fields << listField(QStringLiteral("remote-hour"), form.remoteHour, remoteHours);
        break;
    case SmtpHeaderReading::FullOrCompact:
        file.form = QStringLiteral("full or compact (give --model to tell)");
        file.fields << listField(QStringLiteral("remote-hour"), form.remoteHour, remoteHours);
        break;
    case SmtpHeaderReading::Unknown: {
        QStringList headerBytes;
        for (const int byte : reading.headerBytes)
            headerBytes << QString::number(byte);
        file.form = QStringLiteral("unknown header");
        file.fields << textField(QStringLiteral("header-bytes"),
                                 headerBytes.join(QLatin1Char(' ')));
        break;
    }
    }
    const int country = reading.countryByte;
    file.fields << modeField(form.mode, "smtp.mode_list") << picturesPerDay(form.picturesPerDay)
                << languageField(reading.language)
                << networkFields(country, reading.operatorByte, gprsCountryList(kLanguageEnglish),
                                 gprsOperatorList(kLanguageEnglish, country));
    addTexts(file.valid,
             {{"apn", SmtpText::Apn, form.apn, false},
              {"account", SmtpText::Account, form.account, false},
              {"gprs-password", SmtpText::GprsPassword, form.gprsPassword, true},
              {"server", SmtpText::Server, form.smtpServer, false},
              {"port", SmtpText::Port, form.smtpPort, false},
              {"sender", SmtpText::Sender, form.senderEmail, false},
              {"sender-password", SmtpText::SenderPassword, form.senderPassword, true},
              {"phone", SmtpText::Phone, form.phoneNumber, false},
              {"sender-name", SmtpText::SenderName, reading.senderName, false},
              {"recipient", SmtpText::Recipient, form.recipientEmail, false}},
             file.fields);
    return file;
}
