// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/preference_store.h"

#include <QSettings>

// Only the path is taken from this QSettings; the returned store opens the file itself for each
// operation.
std::unique_ptr<ProbedPreferenceStore> userPreferenceStore() {
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("velltarn"),
                          QStringLiteral("velltarn-setup"));
    return std::make_unique<SettingsPreferenceStore>(probe.fileName());
}
