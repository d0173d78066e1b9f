// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/setting_keys.h"
#include "common/setting_list.h"

#include <QByteArray>
#include <QJsonObject>
#include <functional>
#include <optional>

// A dialog's values as a profile, and a profile opened onto a dialog's values, for any form
// whose keys are a list of SettingKey.

// The JSON object `velltarn menu|mms|smtp --settings` reads, marked with the command it is for.
// It holds every key the model's dialog offers, so it gives the same form again whatever the
// values it is opened onto, and the same file on Generate. Passwords the user typed are left
// out unless `includeSecrets`.
//
// QJsonObject keeps its keys sorted rather than in the key table's order. That is safe: keys
// that depend on one another (interval and its unit, country and operator, Phone No and its
// type) are checked together once every key is in, so no order of a file changes its result.
template <typename Draft>
QJsonObject profileWith(const QList<SettingKey<Draft>>& keys, const char* command,
                        const Draft& draft, bool includeSecrets) {
    QJsonObject profile{{QLatin1String(kProfileKindKey), QLatin1String(command)}};
    for (const SettingKey<Draft>& key : keys) {
        if (!key.offered(draft))
            continue;
        if (!includeSecrets && key.holdsSecret && key.holdsSecret(draft))
            continue;
        if (const auto value = key.valueOf(draft))
            profile.insert(key.name, *value);
    }
    return profile;
}

// Opening a profile in a dialog: the JSON of `json` applied onto `draft`, the dialog's current
// values, by the rules `velltarn` applies to --settings (each key, then the rules `finish`
// checks across keys), so the dialog shows what the command line would write. A key the
// profile leaves out keeps its current value: a profile saved without passwords keeps those the
// user typed. `context` takes the camera language and display mode the profile names and keeps
// what it leaves out. On a problem `draft` and `context` stay as they were and the problem is
// returned: not a profile, a profile of another dialog, a key this dialog lacks, a value it does
// not take.
template <typename Draft>
std::optional<Message> openProfileOnto(const QByteArray& json, const QString& command,
                                       const QList<SettingKey<Draft>>& keys,
                                       const std::function<std::optional<Message>(Draft&)>& finish,
                                       Draft& draft, ProfileContext& context) {
    SettingsFile file{{}, context};
    if (auto problem = parseSettingsJson(json, command, file))
        return Message("settings.the_file", *problem);
    Draft opened = draft;
    // The user has the dialog in front of them: it needs no model number or command name.
    if (auto refusal = applySettings(keys, opened, file.settings, Message("settings.this_dialog")))
        return refusal;
    if (auto error = finish(opened))
        return error;
    draft = opened;
    context = file.context;
    return std::nullopt;
}
