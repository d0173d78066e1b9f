// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/int_range.h"
#include "common/languages.h"
#include "common/message.h"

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

// A profile also names the camera language and the display mode its window wrote into the file:
// without them the same profile would write other bytes on an account whose set-up program
// has other choices stored. Like the kind, they are no settings of the dialog, and --language
// and --tv-mode win over them. The e-mail file has no display mode and leaves it unused.
inline constexpr auto kProfileLanguageKey = "language";
inline constexpr auto kProfileDisplayModeKey = "tv-mode";

inline constexpr IntRange kCameraLanguageRange{1, kLanguageCount};
inline constexpr IntRange kDisplayModeRange{0, 255}; // one byte of the file

// The camera language (1..15, as --language takes it) and the display mode (0..255, as
// --tv-mode takes it) a settings file names, where it names them.
struct ProfileContext {
    std::optional<int> cameraLanguage;
    std::optional<int> displayMode;
};

// What a settings file holds: its settings, and the file's context where it names one.
struct SettingsFile {
    SettingList settings;
    ProfileContext context;
};

// The settings of a settings file's JSON, for `command` ("menu", "mms" or "smtp"), appended to
// `file`'s settings, and the context it names; or what is wrong with the file, worded to follow
// the file's name ("is not valid JSON: ..."), with `file` unchanged.
std::optional<Message> parseSettingsJson(const QByteArray& json, const QString& command,
                                         SettingsFile& file);
