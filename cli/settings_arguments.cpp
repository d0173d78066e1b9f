// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/settings_arguments.h"

#include "cli/path_arguments.h"
#include "common/file_access.h"

namespace {
// Loads the file and hands its bytes to parseSettingsJson together with the command name. Every
// failure becomes a usage error with the typed path in it, and the size message also gives the
// actual size and the limit.
Outcome readSettingsFile(const QString& command, const QString& path, SettingsFile& settings) {
    const SmallFile file = readSmallFile(pathArgument(path), kLargestSettingsFile);
    switch (file.status) {
    case SmallFile::Status::Read:
        break;
    case SmallFile::Status::Missing:
        return usageError(QStringLiteral("--settings: \"%1\" does not exist").arg(path));
    case SmallFile::Status::NotAFile:
        return usageError(
            QStringLiteral("--settings: \"%1\" is not a regular file; give a JSON file").arg(path));
    case SmallFile::Status::TooLarge:
        return usageError(
            QStringLiteral("--settings: \"%1\" has %2 bytes; a settings file has at "
                           "most %3")
                .arg(path, QString::number(file.size), QString::number(kLargestSettingsFile)));
    case SmallFile::Status::Unreadable:
        return usageError(QStringLiteral("--settings: \"%1\" cannot be read: %2")
                              .arg(path, describeSystemError(file.error).english()));
    }
    // The parser's problem is worded to follow the quoted path, so the two form one sentence.
    if (auto problem = parseSettingsJson(file.bytes, command, settings))
        return usageError(QStringLiteral("--settings: \"%1\" %2").arg(path, problem->english()));
    return std::nullopt;
}
} // namespace

// Appends to what the caller passes in and stops at the first failure. Pairs added before that
// point stay in the list, so the result is to be used only when the returned Outcome is empty.
Outcome collectSettings(const QString& command, const QString& settingsFile,
                        const QStringList& setArguments, SettingsFile& settings) {
    // The file has to come first: a --set for the same key then stands later in the list. An empty
    // path means there is no file to read.
    if (!settingsFile.isEmpty()) {
        if (auto failure = readSettingsFile(command, settingsFile, settings))
            return failure;
    }
    for (const QString& argument : setArguments) {
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        // Refuses "video" (no sign, -1) as well as "=video" (no key, 0).
        if (equals <= 0)
            // Not repeated: a value typed without its key may be a password.
            return usageError(kSetWithoutValue);
        // The key is trimmed and lower-cased, but the value is kept exactly, since spaces and
        // further equals signs can be part of a password.
        settings.settings.append(
            {argument.left(equals).trimmed().toLower(), argument.mid(equals + 1)});
    }
    return std::nullopt;
}
