#pragma once

#include "cli/failure.h"
#include "common/setting_list.h"

#include <QString>
#include <QStringList>

// The settings of a write command: the --settings file first, then every --set as given.
Outcome collectSettings(const QString& command, const QString& settingsFile,
                        const QStringList& setArguments, SettingList& settings);
