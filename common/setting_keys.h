// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/message.h"
#include "common/setting_list.h"
#include "common/visible_text.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// One KEY of --set for the dialog values `Draft` holds: whether the model's dialog has the
// control, how a value goes into the draft (or why it cannot) and, the other way, which value
// gives the draft's own state back, so that a profile saved from a dialog opens as it was.
template <typename Draft> struct SettingKey {
    QString name;
    // For the help text, e.g. "on|off" or "HH:MM". Built when the help asks: a list's hint reads
    // the text tables, which a run that only writes a file never needs.
    std::function<QString()> valueHint;
    std::function<bool(const Draft&)> offered;
    std::function<std::optional<Message>(Draft&, const QString& value)> apply;
    // A text, or a whole number for a number field; nothing where the key takes no value in the
    // draft's state (country and operator in manual mode, whose lists hold only "Other").
    std::function<std::optional<QJsonValue>(const Draft&)> valueOf;
    // Whether that value is a password the user typed; empty: never. Profiles keep passwords
    // only when asked to, since a profile is a plain text file.
    std::function<bool(const Draft&)> holdsSecret;
};

template <typename Draft>
QStringList offeredKeyNames(const QList<SettingKey<Draft>>& keys, const Draft& draft) {
    QStringList names;
    for (const auto& key : keys) {
        if (key.offered(draft))
            names << key.name;
    }
    return names;
}

// Applies the settings in order: nothing, or why a setting is refused. `dialog` names the dialog
// for messages, e.g. "the camera dialog of model 1 (Vel B140M)".
template <typename Draft>
std::optional<Message> applySettings(const QList<SettingKey<Draft>>& keys, Draft& draft,
                                     const SettingList& settings, const Message& dialog) {
    for (const Setting& setting : settings) {
        const SettingKey<Draft>* found = nullptr;
        for (const auto& key : keys) {
            if (key.name == setting.key)
                found = &key;
        }
        if (!found)
            return Message("settings.unknown_key", visibleText(setting.key), dialog,
                           offeredKeyNames(keys, draft).join(QStringLiteral(", ")));
        if (!found->offered(draft))
            return Message("settings.not_offered", visibleText(setting.key), dialog,
                           offeredKeyNames(keys, draft).join(QStringLiteral(", ")));
        // A settings file may hold a NUL, written as \u0000 or as the byte itself, which no
        // window lets anyone type: the card's texts end at the first one, so the rest of the
        // value would be lost without a word. Every way a value comes in passes here.
        if (setting.value.contains(QChar(u'\0')))
            return Message("settings.nul_in_value", setting.key);
        if (auto error = found->apply(draft, setting.value))
            return error;
    }
    return std::nullopt;
}
