#include "cli/setting_list.h"

#include "cli/path_arguments.h"
#include "common/file_access.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cmath>

namespace {
// A settings file holds a few dozen keys; anything near this size is some other file.
constexpr qint64 kLargestSettingsFile = 1024 * 1024;

Outcome readSettingsFile(const QString& path, SettingList& settings) {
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
        return usageError(QStringLiteral("--settings: \"%1\" has %2 bytes; a settings file has at "
                                         "most %3")
                              .arg(path)
                              .arg(file.size)
                              .arg(kLargestSettingsFile));
    case SmallFile::Status::Unreadable:
        return usageError(QStringLiteral("--settings: \"%1\" cannot be read: %2")
                              .arg(path, describeSystemError(file.error).english));
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return usageError(QStringLiteral("--settings: \"%1\" is not valid JSON: %2 (at byte %3)")
                              .arg(path, parseError.errorString())
                              .arg(parseError.offset));
    if (!document.isObject())
        return usageError(
            QStringLiteral("--settings: \"%1\" must hold one JSON object of KEY: VALUE").arg(path));
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonValue value = it.value();
        QString text;
        if (value.isString()) {
            text = value.toString();
        } else if (value.isDouble() && std::floor(value.toDouble()) == value.toDouble()) {
            text = QString::number(value.toInteger());
        } else {
            return usageError(
                QStringLiteral("--settings: the value of \"%1\" must be a text or a whole number")
                    .arg(it.key()));
        }
        settings.append({it.key().trimmed().toLower(), text});
    }
    return std::nullopt;
}
} // namespace

Outcome collectSettings(const QString& settingsFile, const QStringList& setArguments,
                        SettingList& settings) {
    if (!settingsFile.isEmpty()) {
        if (auto failure = readSettingsFile(settingsFile, settings))
            return failure;
    }
    for (const QString& argument : setArguments) {
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (equals <= 0)
            // Not repeated: a value typed without its key may be a password.
            return usageError(
                QStringLiteral("--set: write each setting as KEY=VALUE, e.g. --set mode=video"));
        settings.append({argument.left(equals).trimmed().toLower(), argument.mid(equals + 1)});
    }
    return std::nullopt;
}
