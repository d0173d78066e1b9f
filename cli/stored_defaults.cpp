#include "cli/stored_defaults.h"

#include "app/catalogue.h"
#include "app/preferences.h"
#include "app/program_settings.h"

#include <memory>

StoredDefaults loadStoredDefaults(const QString& configFile) {
    const auto store = configFile.isEmpty() ? std::make_unique<SettingsPreferenceStore>()
                                            : std::make_unique<SettingsPreferenceStore>(configFile);
    const StartupResult startup = runStartup(*store, systemLanguageId());
    StoredDefaults defaults;
    defaults.interfaceLanguage = startup.language;
    defaults.cameraLanguage = startup.chineseSelected ? kLanguageChinese : startup.language;
    // Start-up reports display mode 1 when the store cannot be opened at all; a file written
    // from the command line then carries 0, the value a fresh store starts with.
    defaults.tvMode = store->keyExists() ? startup.tvMode : 0;
    return defaults;
}

QString storedWirelessPassword(const QString& configFile) {
    const auto store = configFile.isEmpty() ? std::make_unique<SettingsPreferenceStore>()
                                            : std::make_unique<SettingsPreferenceStore>(configFile);
    return wirelessPasswordSetting(*store);
}
