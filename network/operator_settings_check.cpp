// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/operator_settings_check.h"

#include "common/languages.h"
#include "network/operator_directory.h"

namespace {
// The operator as the user chose it: its name and its country's, in English and in Chinese.
Message missingSettings(const QString& englishOperator, const QString& englishCountry,
                        const QString& chineseOperator, const QString& chineseCountry,
                        const QString& kind) {
    return {QStringLiteral("The operator list has no %1 settings for %2 (%3). Choose Manual "
                           "and enter the %1 settings of your operator.")
                .arg(kind, englishOperator, englishCountry),
            QStringLiteral(
                "运营商列表中没有%2（%3）的%1设置。请选择手动模式，并输入您的运营商的%1设置。")
                .arg(kind, chineseOperator, chineseCountry)};
}
} // namespace

std::optional<Message> missingMmsSettings(int country, int operatorIndex) {
    const MmsOperatorEntry entry = mmsOperatorParams(country, operatorIndex);
    if (!entry.url.isEmpty() && !entry.apn.isEmpty())
        return std::nullopt;
    return missingSettings(mmsOperatorName(kLanguageEnglish, country, operatorIndex),
                           countryName(kLanguageEnglish, country),
                           mmsOperatorName(kLanguageChinese, country, operatorIndex),
                           countryName(kLanguageChinese, country), QStringLiteral("MMS"));
}

std::optional<Message> missingGprsSettings(int gprsPosition, int operatorIndex) {
    if (!gprsOperatorParams(gprsPosition, operatorIndex).apn.isEmpty())
        return std::nullopt;
    const int country = countryOfGprsPosition(gprsPosition);
    return missingSettings(gprsOperatorName(kLanguageEnglish, gprsPosition, operatorIndex),
                           countryName(kLanguageEnglish, country),
                           gprsOperatorName(kLanguageChinese, gprsPosition, operatorIndex),
                           countryName(kLanguageChinese, country), QStringLiteral("GPRS"));
}
