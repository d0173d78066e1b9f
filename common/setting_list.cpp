// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/setting_list.h"

#include "common/languages.h"

#include <QByteArrayView>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

namespace {
// What each write command's dialog is called in a message about a profile of another kind.
QString dialogOfCommand(const QString& command) {
    if (command == QLatin1String("menu"))
        return QStringLiteral("the camera dialog (velltarn menu)");
    if (command == QLatin1String("mms"))
        return QStringLiteral("the MMS dialog (velltarn mms)");
    return QStringLiteral("the e-mail dialog (velltarn smtp)");
}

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

// The camera language of a profile: a language number, written as a number or a text.
std::optional<int> cameraLanguageOf(const QString& text) {
    bool isNumber = false;
    const int language = text.trimmed().toInt(&isNumber);
    if (!isNumber || language < 1 || language > kLanguageCount)
        return std::nullopt;
    return language;
}

// A member of a settings file as written: Qt's parser gives numbers only as doubles, which
// round every whole number beyond 2^53 (a phone number given as a number) to a neighbour, and
// keeps only one of two members of the same name.
struct WrittenMember {
    QString key;
    QByteArray number; // the number's characters; empty for a text
};

qsizetype skipBlanks(const QByteArray& json, qsizetype at) {
    while (at < json.size() && QByteArrayView(" \t\r\n").contains(json.at(at)))
        ++at;
    return at;
}

// The end of the JSON string that starts with the quote at `at`.
qsizetype endOfString(const QByteArray& json, qsizetype at) {
    for (++at; at < json.size(); ++at) {
        if (json.at(at) == '\\')
            ++at;
        else if (json.at(at) == '"')
            return at + 1;
    }
    return at;
}

// The members of a flat JSON object whose values are texts and numbers, in the order written.
// Only called on a file Qt's parser read as such an object, so the syntax is known to be right.
QList<WrittenMember> writtenMembers(const QByteArray& json) {
    QList<WrittenMember> members;
    qsizetype at = skipBlanks(json, json.indexOf('{') + 1);
    while (at < json.size() && json.at(at) == '"') {
        const qsizetype keyEnd = endOfString(json, at);
        WrittenMember member;
        member.key =
            QJsonDocument::fromJson('[' + json.mid(at, keyEnd - at) + ']').array().at(0).toString();
        at = skipBlanks(json, skipBlanks(json, keyEnd) + 1); // past the colon
        if (at < json.size() && json.at(at) == '"') {
            at = endOfString(json, at);
        } else {
            const qsizetype start = at;
            while (at < json.size() && !QByteArrayView(",} \t\r\n").contains(json.at(at)))
                ++at;
            member.number = json.mid(start, at - start);
        }
        members.append(member);
        at = skipBlanks(json, skipBlanks(json, at) + 1); // past the comma
    }
    return members;
}

// The whole number a number was written as, digit for digit ("20" or "20.0"), or nothing for a
// fraction or an exponent.
std::optional<QString> wholeNumberDigits(const QByteArray& written) {
    static const QRegularExpression wholeNumber(QStringLiteral("^(-?[0-9]+)(?:\\.0+)?$"));
    const QRegularExpressionMatch match = wholeNumber.match(QString::fromLatin1(written));
    if (!match.hasMatch())
        return std::nullopt;
    const QString digits = match.captured(1);
    return digits == QLatin1String("-0") ? QStringLiteral("0") : digits;
}
} // namespace

std::optional<QString> parseSettingsJson(const QByteArray& json, const QString& command,
                                         SettingsFile& file) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return QStringLiteral("is not valid JSON: %1 (at byte %2)")
            .arg(parseError.errorString())
            .arg(parseError.offset);
    if (!document.isObject())
        return QStringLiteral("must hold one JSON object of KEY: VALUE");
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString() && !it.value().isDouble())
            return QStringLiteral("has a value for \"%1\" that is neither a text nor a whole "
                                  "number")
                .arg(it.key());
    }
    // Keys are taken in any case; two that differ only in case would leave one of them unused.
    QHash<QString, QString> firstSpelling;
    QHash<QString, QByteArray> numbers;
    for (const WrittenMember& member : writtenMembers(json)) {
        const QString key = member.key.trimmed().toLower();
        if (firstSpelling.contains(key))
            return QStringLiteral("names the same setting twice: \"%1\" and \"%2\"; keep one of "
                                  "them")
                .arg(firstSpelling.value(key), member.key);
        firstSpelling.insert(key, member.key);
        if (!member.number.isEmpty())
            numbers.insert(member.key, member.number);
    }
    SettingList read;
    std::optional<int> cameraLanguage;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key().trimmed().toLower();
        if (key == QLatin1String(kProfileKindKey)) {
            if (auto problem = checkProfileKind(it.value(), command))
                return problem;
            continue;
        }
        QString text = it.value().toString();
        if (it.value().isDouble()) {
            const std::optional<QString> digits = wholeNumberDigits(numbers.value(it.key()));
            if (!digits)
                return QStringLiteral("has a value for \"%1\" that is neither a text nor a "
                                      "whole number")
                    .arg(it.key());
            text = *digits;
        }
        if (key == QLatin1String(kProfileLanguageKey)) {
            cameraLanguage = cameraLanguageOf(text);
            if (!cameraLanguage)
                return QStringLiteral("has a value for \"%1\" that is not a camera language "
                                      "1..%2 (as --language takes it)")
                    .arg(it.key())
                    .arg(kLanguageCount);
            continue;
        }
        read.append({key, text});
    }
    file.settings.append(read);
    if (cameraLanguage)
        file.cameraLanguage = cameraLanguage;
    return std::nullopt;
}

std::optional<int> namedCameraLanguage(const QByteArray& json) {
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key().trimmed().toLower() == QLatin1String(kProfileLanguageKey))
            return cameraLanguageOf(it.value().isDouble() ? QString::number(it.value().toInteger())
                                                          : it.value().toString());
    }
    return std::nullopt;
}
