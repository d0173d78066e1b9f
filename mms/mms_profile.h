// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mms/mms_keys.h"

#include <QByteArray>
#include <QJsonObject>
#include <optional>

// Profiles of the MMS dialogs (see common/profile_codec.h).
QJsonObject profileOf(const MmsDraft& draft, bool includeSecrets);
std::optional<Message> openProfile(const QByteArray& json, MmsDraft& draft,
                                   ProfileContext& context);
