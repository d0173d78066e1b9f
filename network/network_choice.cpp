// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/network_choice.h"

#include "common/value_parsers.h"

std::optional<QString> refuseDirectoryChoice(const NetworkChoice& choice,
                                             const QString& typedKeys) {
    for (const auto& [key, text] : {NamedValue{QStringLiteral("country"), choice.countryText},
                                    NamedValue{QStringLiteral("operator"), choice.operatorText}}) {
        if (!text.isEmpty())
            return QStringLiteral("%1: chosen in auto mode only; in manual mode the network "
                                  "values are typed (%2)")
                .arg(key, typedKeys);
    }
    return std::nullopt;
}

std::optional<QString>
resolveDirectoryChoice(const NetworkChoice& choice, const QStringList& countries,
                       const std::function<QStringList(int country)>& operatorsOf, int& country,
                       int& operatorIndex, const QList<NamedValue>& directoryValues) {
    if (!choice.countryText.isEmpty()) {
        const auto found = indexOrName(countries, choice.countryText);
        if (!found)
            return notAnEntryMessage(QStringLiteral("country"), choice.countryText, countries);
        country = *found;
    }
    if (!choice.operatorText.isEmpty()) {
        const QStringList operators = operatorsOf(country);
        const auto found = indexOrName(operators, choice.operatorText);
        if (!found)
            return notAnEntryMessage(QStringLiteral("operator"), choice.operatorText, operators);
        operatorIndex = *found;
    }
    for (const auto& [key, value] : directoryValues) {
        if (!value.isEmpty())
            return QStringLiteral("%1: in auto mode the operator directory gives it; set "
                                  "mode=manual to type it")
                .arg(key);
    }
    return std::nullopt;
}
