// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cards/card_file.h"
#include "cards/card_volumes.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

// Writing one file to every card in the readers, for a stack of cameras set up alike. The cards
// are written one after the other, each through the same checked write as a single card, so a
// card that fails leaves the others as they were written.

// How one card of the batch ended: nothing when its write was read back and checked.
struct CardBatchEntry {
    CardVolume card;
    std::optional<CardWriteFailure> failure;
    // Whether this computer can eject the card; asked only of a card written.
    bool ejectable = false;
};

struct CardBatchResult {
    QList<CardBatchEntry> cards;
    // Cards put in while the batch was under way, which it did not write: the user did not see
    // them in the list the batch was started from.
    QList<CardVolume> arrived;

    // How many cards hold the file, read back and checked.
    qsizetype writtenCount() const;
};

// The names of `cards` as a list shows them, in interface language 1..15: cards of one make and
// size look alike, so those that share a name also show their folder.
QStringList distinctCardNames(const QList<CardVolume>& cards, int language);

using CardBatchWrite = std::function<std::optional<CardWriteFailure>(const CardDestination&)>;

// Writes with `write` to the top folder of each of `cards` in turn, then lists the cards of
// `volumes` again to find those that arrived meanwhile. May wait on every card, so windows call
// it from a thread of their own. `ejector` may be null where nothing can be ejected.
CardBatchResult writeEachCard(const QList<CardVolume>& cards, const CardBatchWrite& write,
                              const VolumeSource& volumes, const CardEjector* ejector);
