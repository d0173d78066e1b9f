// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/program_settings.h"

#include <QRegularExpression>

// Reads optional program settings from the preference store and checks each one before use, so a
// bad stored value acts like a missing one. The address getters share one check, which needs a
// strictly valid URL with a host and an http or https scheme; text without a scheme therefore
// gives an empty QUrl.
QUrl webAddressSetting(const PreferenceStore& store, const QString& name) {
    const auto value = store.readValue(name);
    if (!value)
        return {};
    const QUrl url(value->toString().trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return {};
    return url;
}

QUrl updatePageUrl(const PreferenceStore& store) {
    return webAddressSetting(store, QStringLiteral("UpdateUrl"));
}

QUrl webSiteUrl(const PreferenceStore& store) {
    return webAddressSetting(store, QStringLiteral("WebSite"));
}

QString wirelessPasswordSetting(const PreferenceStore& store) {
    const auto value = store.readValue(QStringLiteral("WirelessPassword"));
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{0,4}$"));
    // Handled as text, so leading zeros survive: "0042" stays "0042". An empty stored value
    // matches too and is returned as it is; "12345" or "12a" gives the default.
    if (value && fourDigits.match(value->toString()).hasMatch())
        return value->toString();
    return QString::fromLatin1(kDefaultWirelessPassword);
}
