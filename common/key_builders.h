#pragma once

#include "common/setting_keys.h"
#include "common/value_parsers.h"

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
    return {name,
            hint,
            offered,
            [name, options, field](Draft& draft, const QString& value) -> std::optional<QString> {
                const QStringList list = options(draft);
                const auto index = optionIndex(list, value);
                if (!index)
                    return notInListMessage(name, value, list);
                draft.form.*field = *index;
                return std::nullopt;
            },
            [options, field](const Draft& draft) -> std::optional<QJsonValue> {
                return options(draft).value(draft.form.*field);
            },
            {}};
}

// A list of counts: the value is the count 1..N; the form keeps its position.
template <typename Draft>
SettingKey<Draft>
countKey(const QString& name, const QString& hint, std::function<QStringList(const Draft&)> options,
         int FormOf<Draft>::*field, OfferedBy<Draft> offered = alwaysOffered<Draft>) {
    return {
        name,
        hint,
        offered,
        [name, options, field](Draft& draft, const QString& value) -> std::optional<QString> {
            const IntRange counts{1, static_cast<int>(options(draft).size())};
            const auto count = numberInRange(value, counts);
            if (!count)
                return outOfRangeMessage(name, value, counts);
            draft.form.*field = *count - 1;
            return std::nullopt;
        },
        [field](const Draft& draft) -> std::optional<QJsonValue> { return draft.form.*field + 1; },
        {}};
}

// A number field with the range its range check gives.
template <typename Draft>
SettingKey<Draft> numberKey(const QString& name, IntRange range, int FormOf<Draft>::*field,
                            OfferedBy<Draft> offered = alwaysOffered<Draft>) {
    return {name,
            rangeText(range),
            offered,
            [name, range, field](Draft& draft, const QString& value) -> std::optional<QString> {
                const auto number = numberInRange(value, range);
                if (!number)
                    return outOfRangeMessage(name, value, range);
                draft.form.*field = *number;
                return std::nullopt;
            },
            [field](const Draft& draft) -> std::optional<QJsonValue> { return draft.form.*field; },
            {}};
}
