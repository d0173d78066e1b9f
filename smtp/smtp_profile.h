// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "smtp/smtp_keys.h"

#include <QByteArray>
#include <QJsonObject>
#include <optional>

// Profiles of the e-mail dialogs (see common/profile_codec.h).
QJsonObject profileOf(const SmtpDraft& draft, bool includeSecrets);
std::optional<Message> openProfile(const QByteArray& json, SmtpDraft& draft,
                                   ProfileContext& context);
