/*
 * Gathers the settings of a write command into one list, first from a JSON file and then from the
 * KEY=VALUE arguments. The file is read under a size limit, its JSON is checked and its values are
 * turned into text, so both sources yield the same kind of pair with a trimmed, lower-case key.
 * Pairs are only appended and duplicates stay in the list, so the order of the two steps decides
 * which one takes effect. Whether a key exists or its value fits is not checked here.
 */
#include "cli/setting_list.h"

#include "cli/path_arguments.h"
#include "common/file_access.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cmath>

namespace {
// What each write command's dialog is called in a message about a profile of another kind.
QString dialogOfCommand(const QString& command) {
    // Whatever is not "menu" or "mms" gets the e-mail wording, so a new command needs its own
    // branch here as well as an entry in the list of kinds below.
    if (command == QLatin1String("menu"))
        return QStringLiteral("the camera dialog (velltarn menu)");
    if (command == QLatin1String("mms"))
        return QStringLiteral("the MMS dialog (velltarn mms)");
    return QStringLiteral("the e-mail dialog (velltarn smtp)");
}

// Returns nothing if the profile belongs to the command, otherwise the rest of a sentence that the
// caller puts after the file name. A kind that is not a string reads as empty text and is refused
// as unknown.
std::optional<QString> checkProfileKind(const QJsonValue& kind, const QString& command) {
    const QString named = kind.toString().trimmed().toLower();
    static const QStringList commands{QStringLiteral("menu"), QStringLiteral("mms"),
                                      QStringLiteral("smtp")};
    if (!commands.contains(named))
        return QStringLiteral("names no known kind under \"%1\"; a profile is one of %2")
            .arg(QLatin1String(kProfileKindKey), commands.join(QLatin1Char('|')));
    if (named != command)
        return QStringLiteral("is a profile of %1, not of %2")
            .arg(dialogOfCommand(named), dialogOfCommand(command));
    return std::nullopt;
}

// Reports each way the read can fail as a usage error that names the path as it was typed. Only a
// complete read goes on to the parser.
Outcome readSettingsFile(const QString& command, const QString& path, SettingList& settings) {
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
                              .arg(path, describeSystemError(file.error).english));
    }
    if (auto problem = parseSettingsJson(file.bytes, command, settings))
        return usageError(QStringLiteral("--settings: \"%1\" %2").arg(path, *problem));
    return std::nullopt;
}
} // namespace

// Problems are returned as sentence ends such as "is not valid JSON", because the parser does not
// know the file name; readSettingsFile puts it in front.
std::optional<QString> parseSettingsJson(const QByteArray& json, const QString& command,
                                         SettingList& settings) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return QStringLiteral("is not valid JSON: %1 (at byte %2)")
            .arg(parseError.errorString())
            .arg(parseError.offset);
    if (!document.isObject())
        return QStringLiteral("must hold one JSON object of KEY: VALUE");
    const QJsonObject object = document.object();
    // The pairs are collected here first, so a file refused halfway adds nothing to the caller's
    // list.
    SettingList read;
    // Qt keeps the keys of an object sorted, so the pairs come in key order and not in file order.
    // "Mode" and "mode" are two keys to JSON, and both end up in the list as "mode".
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key().trimmed().toLower();
        const QJsonValue value = it.value();
        // The kind describes the file and is not a setting, so it is checked and left out of the
        // list. A file without it is accepted for any command.
        if (key == QLatin1String(kProfileKindKey)) {
            if (auto problem = checkProfileKind(value, command))
                return problem;
            continue;
        }
        // Beyond this a double no longer holds every whole number, and Qt reads it as 0.
        constexpr double kLargestWholeNumber = 9007199254740992.0; // 2^53
        const double number = value.toDouble();
        QString text;
        if (value.isString()) {
            text = value.toString();
        } else if (value.isDouble() && std::floor(number) == number &&
                   std::abs(number) <= kLargestWholeNumber) {
            // Going through an integer gives plain digits: 1000000 stays "1000000", where
            // formatting the double would give "1e+06". 5.0 becomes "5", while 1.5, true, null,
            // arrays and objects are refused.
            text = QString::number(static_cast<qint64>(number));
        } else {
            return QStringLiteral("has a value for \"%1\" that is neither a text nor a whole "
                                  "number")
                .arg(it.key());
        }
        read.append({key, text});
    }
    settings.append(read);
    return std::nullopt;
}

Outcome collectSettings(const QString& command, const QString& settingsFile,
                        const QStringList& setArguments, SettingList& settings) {
    if (!settingsFile.isEmpty()) {
        if (auto failure = readSettingsFile(command, settingsFile, settings))
            return failure;
    }
    for (const QString& argument : setArguments) {
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        // Covers both a missing sign (-1) and a sign with nothing in front of it (0).
        if (equals <= 0)
            // Not repeated: a value typed without its key may be a password.
            return usageError(
                QStringLiteral("--set: write each setting as KEY=VALUE, e.g. --set mode=video"));
        // Only the first sign splits, so "apn=a=b" gives the value "a=b". The value keeps its
        // spaces and may be empty, as in "apn=".
        settings.append({argument.left(equals).trimmed().toLower(), argument.mid(equals + 1)});
    }
    return std::nullopt;
}
