// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/operator_settings_check.h"

#include "common/languages.h"
#include "network/operator_directory.h"

// Each check looks up the chosen operator's directory entry and returns nothing when it will do,
// or a message naming operator and country in English. Only the APN, and for MMS also the server
// URL, decides; an empty account or password is no reason to refuse.
std::optional<Message> missingMmsSettings(int country, int operatorIndex,
                                          const Message& manualMode) {
    const MmsOperatorEntry entry = mmsOperatorParams(country, operatorIndex);
    if (!entry.url.isEmpty() && !entry.apn.isEmpty())
        return std::nullopt;
    return Message("network.missing_settings", QStringLiteral("MMS"),
                   mmsOperatorName(kLanguageEnglish, country, operatorIndex),
                   countryName(kLanguageEnglish, country), manualMode);
}

std::optional<Message> missingGprsSettings(int gprsPosition, int operatorIndex,
                                           const Message& manualMode) {
    if (!gprsOperatorParams(gprsPosition, operatorIndex).apn.isEmpty())
        return std::nullopt;
    // Country names go by country index, not GPRS position: position 41 passed on unconverted
    // would name Cayman Islands.
    const int country = countryOfGprsPosition(gprsPosition);
    return Message("network.missing_settings", QStringLiteral("GPRS"),
                   gprsOperatorName(kLanguageEnglish, gprsPosition, operatorIndex),
                   countryName(kLanguageEnglish, country), manualMode);
}
