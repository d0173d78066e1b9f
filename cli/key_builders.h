#pragma once

#include "cli/setting_keys.h"
#include "cli/value_parsers.h"

#include <type_traits>
#include <utility>

// Builders of the usual kinds of key over a draft that holds its dialog's values in `form`.

template <typename Draft>
using FormOf = std::remove_reference_t<decltype(std::declval<Draft&>().form)>;

template <typename Draft> using OfferedBy = std::function<bool(const Draft&)>;

template <typename Draft> bool alwaysOffered(const Draft&) {
    return true;
}

// A drop-down list: the value is one of the option texts; the form keeps its position.
template <typename Draft>
SettingKey<Draft> choiceKey(const QString& name, const QString& hint,
                            std::function<QStringList(const Draft&)> options,
                            int FormOf<Draft>::*field,
                            OfferedBy<Draft> offered = alwaysOffered<Draft>) {
    return {name, hint, offered,
            [name, options, field](Draft& draft, const QString& value) -> std::optional<QString> {
                const QStringList list = options(draft);
                const auto index = optionIndex(list, value);
                if (!index)
                    return notInListMessage(name, value, list);
                draft.form.*field = *index;
                return std::nullopt;
            }};
}

// A list of counts: the value is the count 1..N; the form keeps its position.
template <typename Draft>
SettingKey<Draft>
countKey(const QString& name, const QString& hint, std::function<QStringList(const Draft&)> options,
         int FormOf<Draft>::*field, OfferedBy<Draft> offered = alwaysOffered<Draft>) {
    return {name, hint, offered,
            [name, options, field](Draft& draft, const QString& value) -> std::optional<QString> {
                const IntRange counts{1, static_cast<int>(options(draft).size())};
                const auto count = numberInRange(value, counts);
                if (!count)
                    return outOfRangeMessage(name, value, counts);
                draft.form.*field = *count - 1;
                return std::nullopt;
            }};
}

template <typename Draft>
SettingKey<Draft> fixedChoiceKey(const QString& name, const QString& hint,
                                 const QStringList& options, int FormOf<Draft>::*field,
                                 OfferedBy<Draft> offered = alwaysOffered<Draft>) {
    return choiceKey<Draft>(
        name, hint, [options](const Draft&) { return options; }, field, offered);
}

// A number field with the range its range check gives.
template <typename Draft>
SettingKey<Draft> numberKey(const QString& name, IntRange range, int FormOf<Draft>::*field,
                            OfferedBy<Draft> offered = alwaysOffered<Draft>) {
    return {name, rangeText(range), offered,
            [name, range, field](Draft& draft, const QString& value) -> std::optional<QString> {
                const auto number = numberInRange(value, range);
                if (!number)
                    return outOfRangeMessage(name, value, range);
                draft.form.*field = *number;
                return std::nullopt;
            }};
}

// A text field with the dialog's typing limit.
template <typename Draft>
SettingKey<Draft> textKey(const QString& name, QString FormOf<Draft>::*field, int limit) {
    return {name, QStringLiteral("text, at most %1 characters").arg(limit), alwaysOffered<Draft>,
            [name, field, limit](Draft& draft, const QString& value) -> std::optional<QString> {
                if (value.size() > limit)
                    return tooLongMessage(name, value, limit);
                draft.form.*field = value;
                return std::nullopt;
            }};
}

// A value kept as typed and looked up once the other keys are in (country, operator).
template <typename Draft>
SettingKey<Draft> laterLookupKey(const QString& name, const QString& hint,
                                 std::function<QString&(Draft&)> target) {
    return {name, hint, alwaysOffered<Draft>,
            [target](Draft& draft, const QString& value) -> std::optional<QString> {
                target(draft) = value.trimmed();
                return std::nullopt;
            }};
}
