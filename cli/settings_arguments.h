// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/failure.h"
#include "common/setting_list.h"

#include <QString>
#include <QStringList>

// A --set that is not KEY=VALUE. The argument is never repeated: it, or the one after it, may be
// a password.
inline const QString kSetWithoutValue =
    QStringLiteral("--set: write each setting as KEY=VALUE, e.g. --set mode=video");

// The settings of a write command: the --settings file first, then every --set as given; and
// the camera language the file names, if any.
Outcome collectSettings(const QString& command, const QString& settingsFile,
                        const QStringList& setArguments, SettingsFile& settings);
