// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The KEY=VALUE pairs a write command applies to its dialog's opening values, in the order they
// take effect: the --settings file first, then every --set as given, so a later pair wins.
struct Setting {
    QString key; // lower case, as the key tables name them
    QString value;
};
using SettingList = QList<Setting>;

// A settings file holds a few dozen keys; anything near this size is some other file.
inline constexpr qint64 kLargestSettingsFile = 1024 * 1024;

// A settings file a dialog saved (a profile) names the command it is for under this key, so
// that an MMS profile opened for the camera is refused as what it is. The key is no setting:
// hand-written files may leave it out.
inline constexpr auto kProfileKindKey = "profile";

// The settings of a settings file's JSON, for `command` ("menu", "mms" or "smtp"), appended to
// `settings`; or what is wrong with the file, worded to follow the file's name
// ("is not valid JSON: ...").
std::optional<QString> parseSettingsJson(const QByteArray& json, const QString& command,
                                         SettingList& settings);
