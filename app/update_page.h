#pragma once

#include "app/preference_store.h"

#include <QUrl>

// The maker's update page and web site are settings of the program ("UpdateUrl", "WebSite"),
// empty unless set. Only web addresses are accepted: the value is opened by the system's
// browser, so anything else (a file or a program) is refused.
QUrl updatePageUrl(const PreferenceStore& store);
QUrl webSiteUrl(const PreferenceStore& store);
QUrl webAddressSetting(const PreferenceStore& store, const QString& name);
