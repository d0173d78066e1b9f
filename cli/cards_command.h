// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cards/card_volumes.h"
#include "cli/failure.h"
#include "common/local_path.h"

#include <QStringList>

// velltarn cards [--json | --paths]: the cards in the computer's card readers, with the folder to
// give as --out and the name a file manager shows.
Outcome runCardsCommand(const QStringList& arguments);

enum class CardsFormat {
    Table, // one line per card ("PATH  NAME"), or a line saying that none was found
    Json,  // an array of {path, name, label, bytes}
    Paths, // the folders alone, one per line, for a script's loop; nothing without a card
};

// What `cards` prints for `cards`.
QString cardsListing(const QList<CardVolume>& cards, CardsFormat format);

// The --out value that means "the one card present".
inline const QString kCardOutValue = QStringLiteral("card");

// The card `--out card` stands for: the one card in `cards`, or a usage error that says why not
// and, with several cards, lists them. The write then goes to that card only.
Outcome oneCard(const QList<CardVolume>& cards, CardVolume& card);
