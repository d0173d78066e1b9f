// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_batch.h"

#include <QDir>
#include <algorithm>

qsizetype CardBatchResult::writtenCount() const {
    return std::count_if(cards.cbegin(), cards.cend(),
                         [](const CardBatchEntry& entry) { return !entry.failure; });
}

namespace {
// A card is known by its folder: the one put in where a written card was pulled is a card of
// its own, but its write has already failed for the card that was there.
bool listed(const QList<CardBatchEntry>& entries, const CardVolume& card) {
    return std::any_of(entries.cbegin(), entries.cend(), [&card](const CardBatchEntry& entry) {
        return entry.card.rootPath == card.rootPath;
    });
}
} // namespace

CardBatchResult writeEachCard(const QList<CardVolume>& cards, const CardBatchWrite& write,
                              const VolumeSource& volumes, const CardEjector* ejector) {
    CardBatchResult result;
    for (const CardVolume& card : cards) {
        const LocalPath folder = cardFolder(card);
        CardBatchEntry entry{card, write(CardDestination(folder, card))};
        entry.ejectable = !entry.failure && ejector && ejector->canEject(folder);
        result.cards.append(std::move(entry));
    }
    for (const CardVolume& present : presentCards(volumes)) {
        if (!listed(result.cards, present))
            result.arrived.append(present);
    }
    return result;
}

QStringList distinctCardNames(const QList<CardVolume>& cards, int language) {
    QStringList names;
    for (const CardVolume& card : cards)
        names << cardDisplayName(card, language);
    QStringList distinct;
    for (qsizetype index = 0; index < cards.size(); ++index) {
        const QString& name = names.at(index);
        distinct << (names.count(name) > 1
                         ? QStringLiteral("%1 - %2").arg(
                               name, QDir::toNativeSeparators(cards.at(index).rootPath))
                         : name);
    }
    return distinct;
}
