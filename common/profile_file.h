// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/local_path.h"
#include "common/message.h"

#include <QByteArray>
#include <optional>

// Profiles on disk: written whole or not at all, like the card files, so that a failed save
// never leaves half a profile or loses the old one.

// Writes `json` to the file `path`; nothing when it holds the new profile, else the reason.
// `ownerOnly`: the profile holds passwords, so only its owner may read it.
std::optional<Message> saveProfileFile(const LocalPath& path, const QByteArray& json,
                                       bool ownerOnly);
