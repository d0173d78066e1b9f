// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/card_volumes.h"
#include "common/local_path.h"
#include "common/message.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Writing a file into the card folder the user chose. Every file is built whole in memory,
// written to a temporary file of a fixed name beside it, forced onto the card and only then
// renamed over the old file, so a full card, a pulled card or a killed program never leaves a
// truncated file, and the old file stays as it was whenever the write fails.
//
// The temporary name is fixed ("setup.dat.tmp"), so a write killed half way leaves at most one
// such file per card file, and the next write of that file removes it first.

// The folder a dialog shows before the user picks one when no single card is found: "C:\" on
// Windows, the home folder elsewhere.
QString defaultCardFolder();

// The folder a dialog shows before the user picks one: the card's root when exactly one card is
// present, else the folder above. With several cards the program cannot know which camera the
// user means.
QString defaultCardFolder(const QList<CardVolume>& cards);

// Record files keep their full paths within 99 characters (100 with the terminator), the limit
// of the cameras' own path handling.
inline constexpr int kRecordFilePathLimit = 99;

// The temporary file a write of `fileName` goes through.
QString temporaryFileName(const QString& fileName);

// Why `folder` cannot take `fileName`, or nothing when it can. With `pathLimit` > 0 the joined
// path must not be longer than that many characters.
std::optional<Message> checkCardFolder(const LocalPath& folder, const QString& fileName,
                                       int pathLimit = 0);

// Why a write did not end in a file the card confirmed: the message the user is told, and what
// became of the card, which decides what the user must do next.
struct CardWriteFailure : Message {
    enum class CardState {
        // Nothing on the card changed: the old file (if any) is as it was.
        Unchanged,
        // The new file replaced the old one, but the card did not confirm it: the user should
        // eject the card and check it before trusting it.
        Unconfirmed,
    };
    CardState cardState = CardState::Unchanged;
};

// Writes `bytes` to `fileName` in `folder`: nothing when the card holds the new file, else the
// failure. A card unmounted or pulled during the write is refused before the rename, so the file
// never lands in the empty folder left behind.
std::optional<CardWriteFailure> writeCardFile(const LocalPath& folder, const QString& fileName,
                                              const QByteArray& bytes, int pathLimit = 0);
