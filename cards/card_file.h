// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cards/card_volumes.h"
#include "common/file_access.h"
#include "common/local_path.h"
#include "common/message.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Writing a file into the card folder the user chose. Every file is built whole in memory,
// written to a temporary file of this write's own beside it, forced onto the card and only then
// renamed over the old file, so a full card, a pulled card or a killed program never leaves a
// truncated file, and the old file stays as it was whenever the write fails. The card's folder
// is locked meanwhile, so that two writers on one card (two windows, a window and a script)
// take turns, and the file is read back from the card and compared before the user is told it
// is there.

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

// How long a write waits for another writer on the same card to finish before it gives up.
inline constexpr int kCardLockWaitMilliseconds = 3000;

// Why `folder` cannot take `fileName`, or nothing when it can. With `pathLimit` > 0 the joined
// path must not be longer than that many characters.
std::optional<Message> checkCardFolder(const LocalPath& folder, const QString& fileName,
                                       int pathLimit = 0);

// Where a write goes: a folder, and the card it must be on when the user chose a card (in the
// window's card list, or with "--out card"). Without a card, a folder where cards are mounted
// must still have one mounted.
struct CardDestination {
    CardDestination(const LocalPath& folder, std::optional<CardVolume> card = std::nullopt)
        : folder(folder), card(std::move(card)) {}
    CardDestination(const QString& folder) : folder(folder) {}

    LocalPath folder;
    std::optional<CardVolume> card;
};

// Why a write did not end in a file the card confirmed: the message the user is told, and what
// became of the card, which decides what the user must do next.
struct CardWriteFailure : Message {
    enum class CardState {
        // Nothing on the card changed: the old file (if any) is as it was.
        Unchanged,
        // The new file replaced the old one, but the card did not confirm it: the user should
        // eject the card and check it before trusting it.
        Unconfirmed,
        // The new file replaced the old one, but reading it back gave other bytes, or nothing:
        // the card may be failing, and another card is the safe choice.
        ReadBackFailed,
    };
    CardState cardState = CardState::Unchanged;
};

// Reads a file back from the card once the write has put it there. Tests stand in for a card
// that returns other bytes, or none.
class CardReadBack {
  public:
    virtual ~CardReadBack() = default;
    virtual SmallFile read(const WriteFolder& folder, const QString& fileName,
                           qint64 limit) const = 0;
};

// The card itself, past the computer's cache where the system allows.
const CardReadBack& systemCardReadBack();

// Writes `bytes` to `fileName` in the destination's folder and reads them back: nothing when the
// card returned exactly the bytes written, else the failure. A card unmounted or pulled during
// the write is refused before the rename, so the file never lands in the empty folder left
// behind.
std::optional<CardWriteFailure> writeCardFile(const CardDestination& destination,
                                              const QString& fileName, const QByteArray& bytes,
                                              int pathLimit = 0,
                                              const CardReadBack& readBack = systemCardReadBack());
