#pragma once

#include "cli/failure.h"
#include "common/card_volumes.h"
#include "common/local_path.h"

#include <QStringList>

// velltarn cards [--json]: the cards in the computer's card readers, with the folder to give as
// --out and the name a file manager shows.
Outcome runCardsCommand(const QStringList& arguments);

// What `cards` prints for `cards`: one line per card ("PATH  NAME"), or a line saying that none
// was found; with `json` an array of {path, name, label, bytes}.
QString cardsListing(const QList<CardVolume>& cards, bool json);

// The --out value that means "the one card present".
inline const QString kCardOutValue = QStringLiteral("card");

// The folder `--out card` stands for: the one card in `cards`, or a usage error that says why
// not and, with several cards, lists them.
Outcome oneCardFolder(const QList<CardVolume>& cards, LocalPath& folder);
