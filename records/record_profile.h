// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/profile_codec.h"
#include "records/control_record.h"

#include <QByteArray>
#include <QJsonObject>
#include <optional>

// Profiles of the MMS and e-mail dialogs (see common/profile_codec.h), written once over the
// description of the record file kind: its command, its keys and the rules `finish` checks
// across them.

template <typename Kind>
QJsonObject recordProfileOf(const typename Kind::Draft& draft, bool includeSecrets) {
    return profileWith(Kind::keys(), Kind::command, draft, includeSecrets);
}

// Once a profile's country and operator are looked up, the names typed are done with; in manual
// mode, whose lists hold only "Other", the dialog keeps both at 0, as after its own switch to
// manual mode.
template <typename Kind>
std::optional<Message> openRecordProfile(const QByteArray& json, typename Kind::Draft& draft,
                                         ProfileContext& context) {
    using Draft = typename Kind::Draft;
    return openProfileOnto<Draft>(
        json, QString::fromLatin1(Kind::command), Kind::keys(),
        [](Draft& opened) -> std::optional<Message> {
            if (auto error = Kind::finish(opened))
                return error;
            opened.network = {};
            if (opened.form.mode == kManualMode) {
                opened.form.country = 0;
                opened.form.operatorIndex = 0;
            }
            return std::nullopt;
        },
        draft, context);
}
