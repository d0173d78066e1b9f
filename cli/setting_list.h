#pragma once

#include "cli/failure.h"

#include <QList>
#include <QString>
#include <QStringList>

// The KEY=VALUE pairs a write command applies to its dialog's opening values, in the order they
// take effect: the --settings file first, then every --set as given, so a later pair wins.
struct Setting {
    QString key; // lower case, as the key tables name them
    QString value;
};
using SettingList = QList<Setting>;

Outcome collectSettings(const QString& settingsFile, const QStringList& setArguments,
                        SettingList& settings);
