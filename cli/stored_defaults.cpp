// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/stored_defaults.h"

#include "common/catalogue.h"
#include "common/preferences.h"
#include "common/program_settings.h"
#include "common/system_locale.h"

CommandPreferences::CommandPreferences(const QString& configFile)
    : m_store(configFile.isEmpty() ? userPreferenceStore()
                                   : std::make_unique<SettingsPreferenceStore>(
                                         configFile, SettingsPreferenceStore::Folder::MustExist)),
      m_deferred(*m_store) {}

StoredDefaults CommandPreferences::defaults() {
    const StartupResult startup = runStartup(m_deferred, systemLocale().languageId);
    StoredDefaults defaults;
    defaults.interfaceLanguage = startup.language;
    defaults.cameraLanguage = startup.chineseSelected ? kLanguageChinese : startup.language;
    // As in the program: display mode 1 when the store cannot be opened at all, so both write
    // the same byte 30.
    defaults.tvMode = startup.tvMode;
    return defaults;
}

QString CommandPreferences::wirelessPassword() const {
    return wirelessPasswordSetting(*m_store);
}

void CommandPreferences::commit() {
    m_deferred.commit();
}
