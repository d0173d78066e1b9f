// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/setting_list.h"

#include "common/value_parsers.h"
#include "common/visible_text.h"

#include <QByteArrayView>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

namespace {
// What each write command's dialog is called in a message about a profile of another kind.
Message dialogOfCommand(const QString& command) {
    if (command == QLatin1String("menu"))
        return Message("settings.menu_dialog");
    if (command == QLatin1String("mms"))
        return Message("settings.mms_dialog");
    return Message("settings.smtp_dialog");
}

std::optional<Message> checkProfileKind(const QJsonValue& kind, const QString& command) {
    const QString named = kind.toString().trimmed().toLower();
    static const QStringList commands{QStringLiteral("menu"), QStringLiteral("mms"),
                                      QStringLiteral("smtp")};
    if (!commands.contains(named))
        return Message("settings.unknown_kind", QString::fromLatin1(kProfileKindKey),
                       commands.join(QLatin1Char('|')));
    if (named != command)
        return Message("settings.other_kind", dialogOfCommand(named), dialogOfCommand(command));
    return std::nullopt;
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

std::optional<Message> parseSettingsJson(const QByteArray& json, const QString& command,
                                         SettingsFile& file) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return Message("settings.not_json", parseError.errorString(), parseError.offset);
    if (!document.isObject())
        return Message("settings.not_object");
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString() && !it.value().isDouble())
            return Message("settings.not_text_or_number", visibleText(it.key()));
    }
    // Keys are taken in any case; two that differ only in case would leave one of them unused.
    QHash<QString, QString> firstSpelling;
    QHash<QString, QByteArray> numbers;
    for (const WrittenMember& member : writtenMembers(json)) {
        const QString key = member.key.trimmed().toLower();
        if (firstSpelling.contains(key))
            return Message("settings.same_twice", visibleText(firstSpelling.value(key)),
                           visibleText(member.key));
        firstSpelling.insert(key, member.key);
        if (!member.number.isEmpty())
            numbers.insert(member.key, member.number);
    }
    SettingList read;
    ProfileContext context = file.context;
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
                return Message("settings.not_text_or_number", visibleText(it.key()));
            text = *digits;
        }
        if (key == QLatin1String(kProfileLanguageKey)) {
            context.cameraLanguage = numberInRange(text, kCameraLanguageRange);
            if (!context.cameraLanguage)
                return Message("settings.not_language", visibleText(it.key()),
                               kCameraLanguageRange.max);
            continue;
        }
        if (key == QLatin1String(kProfileDisplayModeKey)) {
            context.displayMode = numberInRange(text, kDisplayModeRange);
            if (!context.displayMode)
                return Message("settings.not_tv_mode", visibleText(it.key()),
                               kDisplayModeRange.max);
            continue;
        }
        read.append({key, text});
    }
    file.settings.append(read);
    file.context = context;
    return std::nullopt;
}
