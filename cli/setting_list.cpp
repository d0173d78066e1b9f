#include "cli/setting_list.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cmath>

namespace {
Outcome readSettingsFile(const QString& path, SettingList& settings) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return usageError(
            QStringLiteral("--settings: \"%1\" cannot be read: %2").arg(path, file.errorString()));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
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
            return usageError(
                QStringLiteral("--set \"%1\": write it as KEY=VALUE, e.g. --set mode=video")
                    .arg(argument));
        settings.append({argument.left(equals).trimmed().toLower(), argument.mid(equals + 1)});
    }
    return std::nullopt;
}
