// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/preference_store.h"

#include <QString>
#include <QUrl>

// Settings of the program kept beside the preferences.

// The maker's update page and web site ("UpdateUrl", "WebSite"), empty unless set. Only web
// addresses are accepted: the value is opened by the system's browser, so anything else (a file
// or a program) is refused.
QUrl updatePageUrl(const PreferenceStore& store);
QUrl webSiteUrl(const PreferenceStore& store);
QUrl webAddressSetting(const PreferenceStore& store, const QString& name);

// The wireless password the A270 camera dialog opens with and its Default restores
// ("WirelessPassword"): up to four digits, "0000" unless set.
inline constexpr auto kDefaultWirelessPassword = "0000";
QString wirelessPasswordSetting(const PreferenceStore& store);
