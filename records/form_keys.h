#pragma once

#include "common/languages.h"
#include "common/named_value.h"
#include "common/setting_keys.h"
#include "common/value_parsers.h"
#include "records/control_record.h"
#include "records/form_field.h"

// The keys of `velltarn mms` and `velltarn smtp`, made from the rows of the form's field table.
// `Draft` holds the dialog's values in `form`, the country and operator as typed in `network`,
// and gives its dialog's layout through `layout()`.

template <typename Draft, typename Field>
using EnglishOptions = QStringList (*)(const Field& field, const Draft& draft);

inline bool isDirectoryList(OptionSource source) {
    return source == OptionSource::MmsCountries || source == OptionSource::MmsOperators ||
           source == OptionSource::GprsCountries || source == OptionSource::GprsOperators;
}

inline bool isCountryList(OptionSource source) {
    return source == OptionSource::MmsCountries || source == OptionSource::GprsCountries;
}

// The help text's description of what a field takes.
template <typename Field> QString valueHint(const Field& field) {
    if (field.describes)
        return QString::fromLatin1(field.describes);
    if (field.isText())
        return QStringLiteral("text, at most %1 characters").arg(field.limit);
    if (!field.isList())
        return rangeText(field.range);
    QStringList entries = listOptions(field.source, field.options, kLanguageEnglish, 0);
    if (field.source == OptionSource::HourList)
        return QStringLiteral("0..%1|%2").arg(entries.size() - 2).arg(entries.last().toLower());
    return entries.join(QLatin1Char('|')).toLower();
}

template <typename Draft, typename Field>
std::optional<QString> applyFieldValue(const Field& field, EnglishOptions<Draft, Field> options,
                                       Draft& draft, const QString& value) {
    const QString name = QString::fromLatin1(field.key);
    if (isDirectoryList(field.source)) {
        // Looked up once every key is in: the operators depend on the country.
        QString& typed =
            isCountryList(field.source) ? draft.network.countryText : draft.network.operatorText;
        typed = value.trimmed();
    } else if (field.isList()) {
        const QStringList entries = options(field, draft);
        const auto index = optionIndex(entries, value);
        if (!index)
            return notInListMessage(name, value, entries);
        draft.form.*field.number = *index;
    } else if (field.isText()) {
        // A limit that depends on another key is checked once every key is in.
        const int limit = field.textLimit(draft.layout(), draft.form);
        if (!field.has(FieldFlag::LimitFollowsForm) && value.size() > limit)
            return tooLongMessage(name, value, limit);
        draft.form.*field.text = value;
    } else {
        const auto number = numberInRange(value, field.range);
        if (!number)
            return outOfRangeMessage(name, value, field.range);
        draft.form.*field.number = *number;
    }
    return std::nullopt;
}

// The value that applyFieldValue takes back to the draft's state. Lists are written as the help
// shows them; a country or operator by its name, or by its index where the name would not find
// it again (a name shared in the list, or one made of digits).
template <typename Draft, typename Field>
std::optional<QJsonValue> fieldValue(const Field& field, EnglishOptions<Draft, Field> options,
                                     const Draft& draft) {
    const bool manual = draft.form.mode == kManualMode;
    if (isDirectoryList(field.source)) {
        if (manual)
            return std::nullopt;
        const QStringList names = options(field, draft);
        const int index = draft.form.*field.number;
        const QString name = names.value(index);
        if (indexOrName(names, name) == index)
            return name;
        return QString::number(index);
    }
    if (field.isList())
        return options(field, draft).value(draft.form.*field.number).toLower();
    // In auto mode the directory gives these at Generate; the dialog keeps them empty.
    if (field.isText())
        return field.has(FieldFlag::FromDirectory) && !manual ? QString() : draft.form.*field.text;
    return draft.form.*field.number;
}

template <typename Draft, typename Field>
QList<SettingKey<Draft>> fieldKeys(const QList<Field>& fields,
                                   EnglishOptions<Draft, Field> options) {
    QList<SettingKey<Draft>> keys;
    for (const Field& field : fields) {
        std::function<bool(const Draft&)> holdsSecret;
        if (field.has(FieldFlag::Secret))
            // The directory's password is the operator's, not the user's, and stays empty.
            holdsSecret = [field](const Draft& draft) {
                return !field.has(FieldFlag::FromDirectory) || draft.form.mode == kManualMode;
            };
        keys.append(
            {QString::fromLatin1(field.key), valueHint(field),
             [field](const Draft& draft) { return field.offered(draft.layout()); },
             [field, options](Draft& draft, const QString& value) {
                 return applyFieldValue(field, options, draft, value);
             },
             [field, options](const Draft& draft) { return fieldValue(field, options, draft); },
             holdsSecret});
    }
    return keys;
}

// The values the operator directory gives in Auto mode, under their keys.
template <typename Form, typename Field>
QList<NamedValue> directoryValues(const QList<Field>& fields, const Form& form) {
    QList<NamedValue> values;
    for (const Field& field : fields) {
        if (field.has(FieldFlag::FromDirectory))
            values.append({QString::fromLatin1(field.key), form.*field.text});
    }
    return values;
}

// Every text of the form under its key, for the warnings about texts the camera cannot keep.
template <typename Form, typename Field>
QList<NamedValue> textValues(const QList<Field>& fields, const Form& form) {
    QList<NamedValue> values;
    for (const Field& field : fields) {
        if (field.isText())
            values.append({QString::fromLatin1(field.key), form.*field.text});
    }
    return values;
}

inline QString keyNames(const QList<NamedValue>& values) {
    QStringList names;
    for (const auto& [key, value] : values)
        names << key;
    return names.join(QStringLiteral(", "));
}
