// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/record_decoders.h"

#include "mms/mms_fields.h"
#include "mms/setup_reader.h"
#include "network/operator_directory.h"
#include "smtp/smtp_fields.h"
#include "smtp/smtp_reader.h"

namespace {
// Decodes the bytes of setup.dat and smtp.dat into a list of named fields. Each decoder lets its
// reader take the bytes apart, stops early if they are not well formed, and then has formFields
// walk the field table of that kind. The few values outside the table, such as the language, are
// added around that walk. A bad checksum does not stop the decoding, but it widens the masking of
// passwords. The model is optional and serves to name positions and to settle the header form.
DecodedField languageField(int language) {
    return numberField(QStringLiteral("language"), language, languageName(language));
}

// Country and operator bytes; in Manual mode both read "Other".
QList<DecodedField> networkFields(int country, int operatorIndex, const QStringList& countries,
                                  const QStringList& operators) {
    // The stored numbers are kept beside the text, so the raw operator byte can still be seen in
    // Manual mode.
    if (country == kManualModeCountry) {
        const QString other = otherEntryName(kLanguageEnglish);
        return {numberField(QStringLiteral("country"), country, other),
                numberField(QStringLiteral("operator"), operatorIndex, other)};
    }
    return {listField(QStringLiteral("country"), country, countries),
            listField(QStringLiteral("operator"), operatorIndex, operators)};
}

// A record without a field in the given table gives a null pointer and counts as not secret.
template <typename Field> bool holdsSecret(const QList<Field>& fields, int record) {
    const Field* field = fieldOfRecord(fields, record);
    return field && field->has(FieldFlag::Secret);
}

// A file whose checksum holds is the kind it claims, and only that kind's passwords are
// masked. In a damaged file the kind is a guess, so every record that holds a password in
// either kind is masked.
template <typename Field> bool masked(const Field& field, bool valid) {
    // The flag of the field's own table counts in both cases. The other table matters only for a
    // damaged file: a record that is plain text in setup.dat but a password in smtp.dat is then
    // masked as well.
    return field.has(FieldFlag::Secret) || (!valid && (holdsSecret(mmsFields(), field.record) ||
                                                       holdsSecret(smtpFields(), field.record)));
}

// Every field of the table the file holds, in the table's order. `options` names a list
// field's positions (empty where they depend on a model that is not known); the operator
// directory's lists come with the country.
template <typename Form, typename Field>
QList<DecodedField> formFields(const QList<Field>& fields, const Form& form, bool valid,
                               const std::function<bool(const Field&)>& stored,
                               const std::function<QStringList(const Field&)>& options,
                               int countryByte, int operatorByte) {
    // The table rows hold member pointers into the form, so the same loop serves both file kinds.
    // Each row is read as a text, a list position or a plain number.
    QList<DecodedField> decoded;
    for (const Field& field : fields) {
        if (!stored(field))
            continue;
        const QString key = QString::fromLatin1(field.key);
        if (field.source == OptionSource::MmsCountries ||
            field.source == OptionSource::GprsCountries) {
            // Country and operator are decoded as a pair, because the country byte decides whether
            // both read "Other". A table with a country field must therefore hold an operator
            // field too, as the result is dereferenced below.
            const auto operators =
                std::find_if(fields.begin(), fields.end(), [](const Field& candidate) {
                    return candidate.source == OptionSource::MmsOperators ||
                           candidate.source == OptionSource::GprsOperators;
                });
            decoded << networkFields(countryByte, operatorByte, options(field),
                                     options(*operators));
        } else if (field.source == OptionSource::MmsOperators ||
                   field.source == OptionSource::GprsOperators) {
            // The operator was already added together with its country; decoding it here would
            // list it twice.
            continue;
        } else if (field.isText()) {
            decoded << textField(key, form.*field.text, masked(field, valid));
        } else if (field.isList()) {
            decoded << listField(key, form.*field.number, options(field));
        } else {
            decoded << numberField(key, form.*field.number);
        }
    }
    return decoded;
}
} // namespace

DecodedFile decodeSetupFile(const QByteArray& bytes, std::optional<int> model,
                            const QByteArray& codePage) {
    const SetupFileReading reading = readSetupFile(bytes, codePage);
    DecodedFile file = decodedFileOf(kSetupFileName, reading);
    // Without a well-formed reading there are no values to name, so the result goes back without
    // fields.
    if (!reading.wellFormed)
        return file;

    const std::optional<MmsLayout> layout =
        model ? std::optional(mmsLayoutForModel(*model)) : std::nullopt;
    const int country = reading.network.country;
    // The status list depends on the model, so without one it gets no entries instead of names
    // from a wrong layout. The other lists are asked for with a default layout in that case.
    const auto options = [&](const MmsField& field) {
        if (field.source == OptionSource::StatusList && !layout)
            return QStringList();
        return mmsFieldOptions(field, layout.value_or(MmsLayout()), kLanguageEnglish, country);
    };
    // The template arguments are spelled out because a lambda does not match std::function during
    // deduction; once they are given, it converts.
    file.fields << formFields<MmsForm, MmsField>(
        mmsFields(), reading.values, file.valid, [](const MmsField&) { return true; }, options,
        country, reading.network.operatorIndex);
    // These values have no row in the field table, so they are added by hand after it.
    file.fields << numberField(QStringLiteral("status-code"), reading.statusCode)
                << languageField(reading.language)
                << numberField(QStringLiteral("tv-mode"), reading.tvMode);
    return file;
}

DecodedFile decodeSmtpFile(const QByteArray& bytes, std::optional<int> model,
                           const QByteArray& codePage) {
    // The header form of the model, if one was given, goes to the reader to help settle a header
    // that fits both forms.
    const std::optional<SmtpHeaderVariant> modelHeader =
        model ? std::optional(smtpLayoutForModel(*model).header) : std::nullopt;
    const SmtpFileReading reading = readSmtpFile(bytes, modelHeader, codePage);
    DecodedFile file = decodedFileOf(kSmtpFileName, reading);
    if (!reading.wellFormed)
        return file;

    // What the header tells: the full header alone holds the status, an unknown one not even
    // the remote-control hour.
    const SmtpHeaderReading header = reading.header;
    // A header that is unknown or could be either form gets the compact layout, so fields offered
    // only by the full dialog are left out rather than shown from a guess.
    const SmtpLayout layout = smtpLayout(
        header == SmtpHeaderReading::Full ? SmtpDialogKind::Full : SmtpDialogKind::Compact);
    switch (header) {
    case SmtpHeaderReading::Full:
        file.form = QStringLiteral("full");
        break;
    case SmtpHeaderReading::Compact:
        file.form = QStringLiteral("compact");
        break;
    case SmtpHeaderReading::FullOrCompact:
        file.form = QStringLiteral("full or compact (give --model to tell)");
        break;
    case SmtpHeaderReading::Unknown: {
        // The bytes are shown in decimal with spaces between them, so 1 and 16 read "1 16". They
        // are added before the table's fields and so come first in the output.
        QStringList headerBytes;
        for (const int byte : reading.headerBytes)
            headerBytes << QString::number(byte);
        file.form = QStringLiteral("unknown header");
        file.fields << textField(QStringLiteral("header-bytes"),
                                 headerBytes.join(QLatin1Char(' ')));
        break;
    }
    }
    const auto stored = [&](const SmtpField& field) {
        // The remote-control hour is recognised by its member pointer, not by its key. With an
        // unknown header its value has no known place, so the field is dropped even though the
        // layout offers it.
        const bool headerField = field.number == &SmtpForm::remoteHour;
        return field.offered(layout) && !(headerField && header == SmtpHeaderReading::Unknown);
    };
    // The country byte also goes into the options callback, since the operator names to choose
    // from depend on the country.
    const int country = reading.countryByte;
    file.fields << formFields<SmtpForm, SmtpField>(
        smtpFields(), reading.values, file.valid, stored,
        [country](const SmtpField& field) {
            return smtpFieldOptions(field, kLanguageEnglish, country);
        },
        country, reading.operatorByte);
    // As in setup.dat, values without a row in the table come last.
    file.fields << languageField(reading.language)
                << textField(QStringLiteral("sender-name"), reading.senderName);
    return file;
}
