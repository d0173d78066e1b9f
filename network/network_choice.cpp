// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/network_choice.h"

#include "common/value_parsers.h"

std::optional<Message> refuseDirectoryChoice(const NetworkChoice& choice,
                                             const QString& typedKeys) {
    // The country is tested first, so when both texts are given the message names the country.
    for (const auto& [key, text] : {NamedValue{QStringLiteral("country"), choice.countryText},
                                    NamedValue{QStringLiteral("operator"), choice.operatorText}}) {
        if (!text.isEmpty())
            return Message("settings.directory_choice_manual", key, typedKeys);
    }
    return std::nullopt;
}

std::optional<Message>
resolveDirectoryChoice(const NetworkChoice& choice, const QStringList& countries,
                       const std::function<QStringList(int country)>& operatorsOf, int& country,
                       int& operatorIndex, const QList<NamedValue>& directoryValues) {
    // The country has to be settled first, because the operators searched below are those of that
    // country. With only an operator given, the caller's current country decides the list.
    if (!choice.countryText.isEmpty()) {
        const auto found = indexOrName(countries, choice.countryText);
        if (!found)
            return notAnEntryMessage(QStringLiteral("country"), choice.countryText, countries);
        // Stored before the operator is looked up, so a message about the operator or a directory
        // value can come back with the country already changed.
        country = *found;
    }
    if (!choice.operatorText.isEmpty()) {
        const QStringList operators = operatorsOf(country);
        const auto found = indexOrName(operators, choice.operatorText);
        if (!found)
            return notAnEntryMessage(QStringLiteral("operator"), choice.operatorText, operators);
        operatorIndex = *found;
    }
    // Reports only the first value that is filled in; empty ones count as not given.
    for (const auto& [key, value] : directoryValues) {
        if (!value.isEmpty())
            return Message("settings.directory_gives", key);
    }
    return std::nullopt;
}
