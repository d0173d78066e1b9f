// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/angle.h"
#include "common/field_row.h"
#include "common/named_value.h"
#include "common/phone_number.h"
#include "common/setting_keys.h"
#include "common/value_parsers.h"
#include "common/visible_text.h"

#include <QJsonValue>
#include <QRegularExpression>

// The keys of `velltarn menu|mms|smtp`, inspect's texts of the composite fields and the values
// a profile keeps, all made from the rows of a form's field table, so that every form follows
// the same rules. `Draft` holds the dialog's values in `form`; the MMS and e-mail drafts also
// hold the country and operator as typed in `network`.
//
// Profiles write a list's entry in lower case, as the help lists most of them; they are read
// back without regard to case, so profiles saved with the dialog's own spelling still open.

inline bool isDirectoryList(OptionSource source) {
    return source == OptionSource::MmsCountries || source == OptionSource::MmsOperators ||
           source == OptionSource::GprsCountries || source == OptionSource::GprsOperators;
}

inline bool isCountryList(OptionSource source) {
    return source == OptionSource::MmsCountries || source == OptionSource::GprsCountries;
}

inline QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// What a form adds to its rows to make keys of them.
template <typename Draft, typename Row> struct RowKeyRules {
    // The English entries a row chooses from in the draft's state: a list's entries, an angle's
    // direction letters, a serial number's characters.
    QStringList (*entries)(const Row& row, const Draft& draft) = nullptr;
    // Every English entry a list may show, whatever the model, for the help text.
    QStringList (*helpEntries)(const Row& row) = nullptr;
    // The help spells a list's entries in lower case rather than as the dialog shows them.
    bool lowerCaseHints = false;
    // Whether the user types the network values instead of the operator directory giving them;
    // nullptr where the form has no directory.
    bool (*typedByHand)(const Draft& draft) = nullptr;
};

template <typename Draft> decltype(auto) layoutOfDraft(const Draft& draft) {
    if constexpr (requires { draft.layout(); })
        return draft.layout();
    else
        return (draft.layout);
}

// The text of a composite field as keys take it and inspect shows it. `entries` are the
// direction letters of an angle or the characters of a serial; a position outside them, which
// only a damaged file holds, reads "?".
template <typename Form, typename Layout>
QString compositeText(const FieldRow<Form, Layout>& row, const Form& form,
                      const QStringList& entries) {
    const auto part = [&](int index) { return form.*row.parts[static_cast<size_t>(index)]; };
    switch (row.kind) {
    case FieldKind::Time: {
        QString text = twoDigits(part(0)) + QLatin1Char(':') + twoDigits(part(1));
        if (row.parts[2])
            text += QLatin1Char(':') + twoDigits(part(2));
        return text;
    }
    case FieldKind::Angle:
        return QStringLiteral("%1%2:%3:%4")
            .arg(entries.value(part(0), QStringLiteral("?")), QString::number(part(1)),
                 twoDigits(part(2)), twoDigits(part(3)));
    case FieldKind::Serial: {
        QString text;
        for (const int position : form.*row.characters)
            text += entries.value(position, QStringLiteral("?"));
        return text;
    }
    case FieldKind::Digits:
        return form.*row.text;
    case FieldKind::List:
    case FieldKind::Count:
    case FieldKind::Number:
    case FieldKind::Text:
        break;
    }
    return {};
}

// The parts of an angle's description, "E|W then DDD:MM:SS, e.g. E123:34:56", which the help
// gives in English and a refused value's message in the interface language.
struct AngleHint {
    QString letters; // "E|W"
    QString degrees; // "DDD" or "DD"
    QString example; // "E123:34:56"
};

template <typename Draft, typename Row>
AngleHint angleHint(const Row& row, const RowKeyRules<Draft, Row>& rules) {
    const QStringList letters = rules.helpEntries(row);
    const bool threeDigits = row.range.max >= 100;
    return {joinedOptions(letters), threeDigits ? QStringLiteral("DDD") : QStringLiteral("DD"),
            letters.value(0) + (threeDigits ? QStringLiteral("123") : QStringLiteral("12")) +
                QStringLiteral(":34:56")};
}

// The help text's description of what a row takes.
template <typename Draft, typename Row>
QString valueHint(const Row& row, const RowKeyRules<Draft, Row>& rules) {
    switch (row.kind) {
    case FieldKind::Time:
        return row.parts[2] ? QStringLiteral("HH:MM:SS") : QStringLiteral("HH:MM");
    case FieldKind::Angle: {
        const AngleHint hint = angleHint(row, rules);
        return QStringLiteral("%1 then %2:MM:SS, e.g. %3")
            .arg(hint.letters, hint.degrees, hint.example);
    }
    case FieldKind::Serial:
        return QStringLiteral("%1 of %2").arg(Row::serialLength).arg(QLatin1String(row.describes));
    case FieldKind::Digits:
        return QStringLiteral("0 to %1 digits").arg(row.limit);
    default:
        break;
    }
    if (row.describes)
        return QString::fromLatin1(row.describes);
    switch (row.kind) {
    case FieldKind::Text:
        return QStringLiteral("text, at most %1 characters").arg(row.limit);
    case FieldKind::Number:
        return rangeText(row.range);
    case FieldKind::Count: {
        QStringList counts;
        for (qsizetype count = 1; count <= rules.helpEntries(row).size(); ++count)
            counts << QString::number(count);
        return joinedOptions(counts);
    }
    default:
        break;
    }
    const QStringList entries = rules.helpEntries(row);
    if (row.source == OptionSource::HourList)
        return QStringLiteral("0..%1|%2").arg(entries.size() - 2).arg(entries.last().toLower());
    const QString joined = joinedOptions(entries);
    return rules.lowerCaseHints ? joined.toLower() : joined;
}

// "E12:34:56": a direction letter of the row's list, then degrees, minutes and seconds. What
// the dialog would correct as it is typed is refused.
template <typename Draft, typename Row>
std::optional<Message> applyAngle(const Row& row, const RowKeyRules<Draft, Row>& rules,
                                  Draft& draft, const QString& value) {
    static const QRegularExpression pattern(
        QStringLiteral("^([A-Za-z])\\s*(\\d{1,3}):(\\d{1,2}):(\\d{1,2})$"));
    const auto match = pattern.match(value.trimmed());
    const auto direction =
        match.hasMatch() ? optionIndex(rules.entries(row, draft), match.captured(1)) : std::nullopt;
    const Angle angle{match.captured(2).toInt(), match.captured(3).toInt(),
                      match.captured(4).toInt()};
    if (!direction || !isWholeAngle(angle, row.range.max)) {
        const AngleHint hint = angleHint(row, rules);
        return Message("settings.bad_angle", QString::fromLatin1(row.key), visibleText(value),
                       hint.letters, hint.degrees, hint.example, row.range.max);
    }
    const int parts[] = {*direction, angle.degrees, angle.minutes, angle.seconds};
    for (size_t index = 0; index < row.parts.size(); ++index)
        draft.form.*row.parts[index] = parts[index];
    return std::nullopt;
}

template <typename Draft, typename Row>
std::optional<Message> applySerial(const Row& row, const RowKeyRules<Draft, Row>& rules,
                                   Draft& draft, const QString& value) {
    const QStringList characters = rules.entries(row, draft);
    const QString serial = value.trimmed().toUpper();
    auto positions = draft.form.*row.characters;
    bool valid = serial.size() == Row::serialLength;
    for (size_t index = 0; valid && index < positions.size(); ++index) {
        const qsizetype position = characters.indexOf(serial.mid(qsizetype(index), 1));
        valid = position >= 0;
        positions[index] = static_cast<int>(position);
    }
    if (!valid)
        return Message("settings.bad_serial", QString::fromLatin1(row.key), visibleText(value),
                       int(Row::serialLength), QString::fromLatin1(row.describes));
    draft.form.*row.characters = positions;
    return std::nullopt;
}

template <typename Draft, typename Row>
std::optional<Message> applyRowValue(const Row& row, const RowKeyRules<Draft, Row>& rules,
                                     Draft& draft, const QString& value) {
    const QString name = QString::fromLatin1(row.key);
    if (isDirectoryList(row.source)) {
        // Looked up once every key is in: the operators depend on the country.
        if constexpr (requires { draft.network; }) {
            QString& typed =
                isCountryList(row.source) ? draft.network.countryText : draft.network.operatorText;
            typed = value.trimmed();
        }
        return std::nullopt;
    }
    switch (row.kind) {
    case FieldKind::List: {
        const QStringList entries = rules.entries(row, draft);
        const auto index = optionIndex(entries, value);
        if (!index)
            return notInListMessage(name, value, entries);
        draft.form.*row.number = *index;
        return std::nullopt;
    }
    case FieldKind::Count: {
        const IntRange counts{1, static_cast<int>(rules.entries(row, draft).size())};
        const auto count = numberInRange(value, counts);
        if (!count)
            return outOfRangeMessage(name, value, counts);
        draft.form.*row.number = *count - 1;
        return std::nullopt;
    }
    case FieldKind::Number: {
        const auto number = numberInRange(value, row.range);
        if (!number)
            return outOfRangeMessage(name, value, row.range);
        draft.form.*row.number = *number;
        return std::nullopt;
    }
    case FieldKind::Text: {
        // A phone number is taken in the forms the window's field takes it in, and counted as
        // it is written.
        const auto& layout = layoutOfDraft(draft);
        const QString text = row.isPhoneNumber(layout) ? withoutPhoneSeparators(value) : value;
        // A limit that depends on another key is checked once every key is in.
        const int limit = row.textLimit(layout, draft.form);
        if (!row.has(FieldFlag::LimitFollowsForm) && text.size() > limit)
            return tooLongMessage(name, text, limit);
        draft.form.*row.text = text;
        return std::nullopt;
    }
    case FieldKind::Time: {
        const bool withSeconds = row.parts[2] != nullptr;
        const auto time = timeOfDay(value, withSeconds);
        if (!time)
            return Message(withSeconds ? "settings.bad_time_seconds" : "settings.bad_time", name,
                           visibleText(value), valueHint(row, rules));
        draft.form.*row.parts[0] = time->hour;
        draft.form.*row.parts[1] = time->minute;
        if (withSeconds)
            draft.form.*row.parts[2] = time->second;
        return std::nullopt;
    }
    case FieldKind::Angle:
        return applyAngle(row, rules, draft, value);
    case FieldKind::Serial:
        return applySerial(row, rules, draft, value);
    case FieldKind::Digits: {
        const QRegularExpression digits(QStringLiteral("^[0-9]{0,%1}$").arg(row.limit));
        if (!digits.match(value.trimmed()).hasMatch()) {
            // A code the user keeps secret is not repeated: this goes to the terminal.
            if (row.has(FieldFlag::Secret))
                return Message("settings.bad_secret_digits", name, row.limit);
            return Message("settings.bad_digits", name, visibleText(value), row.limit);
        }
        draft.form.*row.text = value.trimmed();
        return std::nullopt;
    }
    }
    return std::nullopt;
}

template <typename Draft, typename Row>
bool typedByHand(const RowKeyRules<Draft, Row>& rules, const Draft& draft) {
    return rules.typedByHand && rules.typedByHand(draft);
}

// The value that applyRowValue takes back to the draft's state. Lists are written in lower
// case; a country or operator by its name, or by its index where the name would not find it
// again (a name shared in the list, or one made of digits).
template <typename Draft, typename Row>
std::optional<QJsonValue> rowValue(const Row& row, const RowKeyRules<Draft, Row>& rules,
                                   const Draft& draft) {
    const bool manual = typedByHand(rules, draft);
    if (isDirectoryList(row.source)) {
        if (manual)
            return std::nullopt;
        const QStringList names = rules.entries(row, draft);
        const int index = draft.form.*row.number;
        const QString name = names.value(index);
        if (indexOrName(names, name) == index)
            return name;
        return QString::number(index);
    }
    switch (row.kind) {
    case FieldKind::List:
        return rules.entries(row, draft).value(draft.form.*row.number).toLower();
    case FieldKind::Count:
        return draft.form.*row.number + 1;
    case FieldKind::Number:
        return draft.form.*row.number;
    case FieldKind::Text:
        // In auto mode the directory gives these at Generate; the dialog keeps them empty.
        return row.has(FieldFlag::FromDirectory) && !manual ? QString() : draft.form.*row.text;
    case FieldKind::Time:
    case FieldKind::Digits:
        return compositeText(row, draft.form, {});
    case FieldKind::Angle:
    case FieldKind::Serial:
        return compositeText(row, draft.form, rules.entries(row, draft));
    }
    return std::nullopt;
}

template <typename Draft, typename Rows, typename Row = typename Rows::value_type>
QList<SettingKey<Draft>> fieldKeys(const Rows& rows, RowKeyRules<Draft, Row> rules) {
    QList<SettingKey<Draft>> keys;
    for (const Row& row : rows) {
        std::function<bool(const Draft&)> holdsSecret;
        if (row.has(FieldFlag::Secret))
            // The directory's password is the operator's, not the user's, and stays empty.
            holdsSecret = [row, rules](const Draft& draft) {
                return !row.has(FieldFlag::FromDirectory) || typedByHand(rules, draft);
            };
        keys.append({QString::fromLatin1(row.key), [row, rules] { return valueHint(row, rules); },
                     [row](const Draft& draft) { return row.offered(layoutOfDraft(draft)); },
                     [row, rules](Draft& draft, const QString& value) {
                         return applyRowValue(row, rules, draft, value);
                     },
                     [row, rules](const Draft& draft) { return rowValue(row, rules, draft); },
                     holdsSecret});
    }
    return keys;
}

// The values the operator directory gives in Auto mode, under their keys.
template <typename Form, typename Rows>
QList<NamedValue> directoryValues(const Rows& rows, const Form& form) {
    QList<NamedValue> values;
    for (const auto& row : rows) {
        if (row.has(FieldFlag::FromDirectory))
            values.append({QString::fromLatin1(row.key), form.*row.text});
    }
    return values;
}

// Every text of the form under its key, for the warnings about texts the camera cannot keep.
template <typename Form, typename Rows>
QList<NamedValue> textValues(const Rows& rows, const Form& form) {
    QList<NamedValue> values;
    for (const auto& row : rows) {
        if (row.isText())
            values.append({QString::fromLatin1(row.key), form.*row.text});
    }
    return values;
}

inline QString keyNames(const QList<NamedValue>& values) {
    QStringList names;
    for (const auto& [key, value] : values)
        names << key;
    return names.join(QStringLiteral(", "));
}
