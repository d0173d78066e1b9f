// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/record_file_fields.h"

#include "mms/setup_reader.h"
#include "mms/setup_records.h"
#include "network/operator_directory.h"
#include "smtp/smtp_reader.h"
#include "smtp/smtp_records.h"

namespace {
InspectedField languageField(int language) {
    return numberField(QStringLiteral("language"), language, languageName(language));
}

// Country and operator bytes; in Manual mode both read "Other".
QList<InspectedField> networkFields(int country, int operatorIndex, const QStringList& countries,
                                    const QStringList& operators) {
    if (country == kManualModeCountry) {
        const QString other = otherEntryName(kLanguageEnglish);
        return {numberField(QStringLiteral("country"), country, other),
                numberField(QStringLiteral("operator"), operatorIndex, other)};
    }
    return {listField(QStringLiteral("country"), country, countries),
            listField(QStringLiteral("operator"), operatorIndex, operators)};
}

template <typename Field> bool holdsSecret(const QList<Field>& fields, int record) {
    const Field* field = fieldOfRecord(fields, record);
    return field && field->has(FieldFlag::Secret);
}

// A file whose checksum holds is the kind it claims, and only that kind's passwords are
// masked. In a damaged file the kind is a guess, so every record that holds a password in
// either kind is masked.
template <typename Field> bool masked(const Field& field, bool valid) {
    return field.has(FieldFlag::Secret) || (!valid && (holdsSecret(mmsFields(), field.record) ||
                                                       holdsSecret(smtpFields(), field.record)));
}

// The file as inspect shows it. `Kind` gives, besides the description of the file kind:
//   read(bytes, model, codePage)   the reading, and what the file and the model tell of the dialog
//                          (Shown: the reading, the layout if known, the form line, the
//                          fields shown before those of the table)
//   shown(field, shown)    whether the file holds the field
//   options(field, shown)  a list field's entries; empty where they depend on a model that is
//                          not known; the directory's lists come with the country
//   ownFields(shown)       what only this kind holds, after the fields of its table
template <typename Kind>
InspectedFile readForInspect(const QByteArray& bytes, std::optional<int> model,
                             const QByteArray& codePage) {
    using Field = typename Kind::Field;
    const auto shown = Kind::read(bytes, model, codePage);
    const auto& reading = shown.reading;
    InspectedFile file = inspectedFileOf(Kind::fileName, reading);
    if (!reading.wellFormed)
        return file;
    file.form = shown.form;
    file.fields << shown.first;
    const QList<Field>& fields = Kind::fields();
    for (const Field& field : fields) {
        if (!Kind::shown(field, shown) || isOperatorList(field.source))
            continue;
        const QString key = QString::fromLatin1(field.key);
        if (isCountryList(field.source)) {
            const auto operators = std::find_if(fields.begin(), fields.end(), [](const Field& row) {
                return isOperatorList(row.source);
            });
            file.fields << networkFields(reading.countryByte, reading.operatorByte,
                                         Kind::options(field, shown),
                                         Kind::options(*operators, shown));
        } else if (field.isText()) {
            file.fields << textField(key, reading.values.*field.text, masked(field, file.valid));
        } else if (field.isList()) {
            file.fields << listField(key, reading.values.*field.number,
                                     Kind::options(field, shown));
        } else {
            file.fields << numberField(key, reading.values.*field.number);
        }
    }
    file.fields << Kind::ownFields(shown);
    return file;
}

struct SetupShown {
    SetupFileReading reading;
    std::optional<MmsLayout> layout;
    QString form;
    QList<InspectedField> first;
};

struct SetupInspect : SetupRecords {
    static SetupShown read(const QByteArray& bytes, std::optional<int> model,
                           const QByteArray& codePage) {
        return {readSetupFile(bytes, codePage),
                model ? std::optional(mmsLayoutForModel(*model)) : std::nullopt,
                {},
                {}};
    }
    static bool shown(const MmsField&, const SetupShown&) { return true; }
    static QStringList options(const MmsField& field, const SetupShown& shown) {
        if (field.source == OptionSource::StatusList && !shown.layout)
            return {};
        return mmsFieldOptions(field, shown.layout.value_or(MmsLayout()), kLanguageEnglish,
                               shown.reading.countryByte);
    }
    static QList<InspectedField> ownFields(const SetupShown& shown) {
        return {numberField(QStringLiteral("status-code"), shown.reading.statusCode),
                languageField(shown.reading.language),
                numberField(QStringLiteral("tv-mode"), shown.reading.tvMode)};
    }
};

struct SmtpShown {
    SmtpFileReading reading;
    SmtpLayout layout;
    QString form;
    QList<InspectedField> first;
};

// What the header tells: the full header alone holds the status, an unknown one not even the
// remote-control hour.
QString headerName(SmtpHeaderReading header) {
    switch (header) {
    case SmtpHeaderReading::Full:
        return QStringLiteral("full");
    case SmtpHeaderReading::Compact:
        return QStringLiteral("compact");
    case SmtpHeaderReading::FullOrCompact:
        return QStringLiteral("full or compact (give --model to tell)");
    case SmtpHeaderReading::Unknown:
        break;
    }
    return QStringLiteral("unknown header");
}

struct SmtpInspect : SmtpRecords {
    static SmtpShown read(const QByteArray& bytes, std::optional<int> model,
                          const QByteArray& codePage) {
        const std::optional<SmtpHeaderVariant> modelHeader =
            model ? std::optional(smtpLayoutForModel(*model).header) : std::nullopt;
        SmtpShown shown{readSmtpFile(bytes, modelHeader, codePage), {}, {}, {}};
        shown.layout =
            smtpLayout(shown.reading.header == SmtpHeaderReading::Full ? SmtpDialogKind::Full
                                                                       : SmtpDialogKind::Compact);
        shown.form = headerName(shown.reading.header);
        if (shown.reading.header == SmtpHeaderReading::Unknown) {
            QStringList headerBytes;
            for (const int byte : shown.reading.headerBytes)
                headerBytes << QString::number(byte);
            shown.first << textField(QStringLiteral("header-bytes"),
                                     headerBytes.join(QLatin1Char(' ')));
        }
        return shown;
    }
    static bool shown(const SmtpField& field, const SmtpShown& shown) {
        const bool headerField = field.number == &SmtpForm::remoteHour;
        return field.offered(shown.layout) &&
               !(headerField && shown.reading.header == SmtpHeaderReading::Unknown);
    }
    static QStringList options(const SmtpField& field, const SmtpShown& shown) {
        return smtpFieldOptions(field, kLanguageEnglish, shown.reading.countryByte);
    }
    static QList<InspectedField> ownFields(const SmtpShown& shown) {
        return {languageField(shown.reading.language),
                textField(QStringLiteral("sender-name"), shown.reading.senderName)};
    }
};
} // namespace

InspectedFile readSetupFileForInspect(const QByteArray& bytes, std::optional<int> model,
                                      const QByteArray& codePage) {
    return readForInspect<SetupInspect>(bytes, model, codePage);
}

InspectedFile readSmtpFileForInspect(const QByteArray& bytes, std::optional<int> model,
                                     const QByteArray& codePage) {
    return readForInspect<SmtpInspect>(bytes, model, codePage);
}
