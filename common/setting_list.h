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

// A profile also names the camera language its window wrote into the file, 1..15 as --language
// takes it. Without it the same profile would write another language byte on an account whose
// set-up program speaks another language. Like the kind, it is no setting of the dialog, and
// --language wins over it.
inline constexpr auto kProfileLanguageKey = "language";

// What a settings file holds: its settings, and the camera language when it names one.
struct SettingsFile {
    SettingList settings;
    std::optional<int> cameraLanguage;
};

// The settings of a settings file's JSON, for `command` ("menu", "mms" or "smtp"), appended to
// `file`'s settings, and the camera language it names; or what is wrong with the file, worded
// to follow the file's name ("is not valid JSON: ..."), with `file` unchanged.
std::optional<QString> parseSettingsJson(const QByteArray& json, const QString& command,
                                         SettingsFile& file);

// The camera language named by a settings file that parseSettingsJson has accepted.
std::optional<int> namedCameraLanguage(const QByteArray& json);
