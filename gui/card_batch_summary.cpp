// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/card_batch_summary.h"

#include "common/text_table.h"

#include <QStringList>

// Turns the outcome of a card batch, and of ejecting cards afterwards, into text in the given
// language. Names are made for all the cards in one call and matched back to them by index, so the
// order of the lists matters. A summary has a short text for the whole batch and a detail with one
// line per card.
CardBatchSummary summarizeCardBatch(const CardBatchResult& result, const QString& generated,
                                    int language) {
    QList<CardVolume> all;
    for (const CardBatchEntry& entry : result.cards)
        all << entry.card;
    // Arrived cards go after the batch's own, so names.at(index) fits result.cards.at(index) in
    // the loop below.
    all << result.arrived;
    const QStringList names = distinctCardNames(all, language);

    CardBatchSummary summary;
    QStringList lines;
    QStringList redo;
    for (qsizetype index = 0; index < result.cards.size(); ++index) {
        const CardBatchEntry& entry = result.cards.at(index);
        const QString& name = names.at(index);
        if (entry.failure) {
            redo << name;
            // Both values go into one arg call, which fills the places in a single pass: a "%2"
            // inside a card's name stays as it is.
            lines << localText(QStringLiteral("cards.card_failed"), language)
                         .arg(name, entry.failure->forLanguage(language));
            continue;
        }
        lines << localText(QStringLiteral("cards.card_written"), language).arg(name);
        if (entry.ejectable)
            summary.ejectable << entry.card;
    }
    // With 3 entries and 2 arrived cards, this covers indices 3 and 4.
    for (qsizetype index = result.cards.size(); index < names.size(); ++index)
        lines << localText(QStringLiteral("cards.card_arrived"), language).arg(names.at(index));

    QStringList text;
    // A batch where no card took the file has no success to report.
    if (result.writtenCount() > 0)
        text << generated;
    // The total counts the batch's own entries; arrived cards appear only in the detail.
    text << localText(QStringLiteral("cards.batch_written"), language)
                .arg(result.writtenCount())
                .arg(result.cards.size());
    if (!redo.isEmpty())
        text << localText(QStringLiteral("cards.batch_redo"), language)
                    .arg(redo.join(QStringLiteral(", ")));
    summary.text = text.join(QLatin1Char('\n'));
    summary.detail = lines.join(QLatin1Char('\n'));
    return summary;
}

// `results` runs parallel to `cards`: it needs a result for each card, in the same order.
QString ejectedCardsText(const QList<CardVolume>& cards, const QList<EjectResult>& results,
                         int language) {
    const QStringList names = distinctCardNames(cards, language);
    QStringList lines;
    for (qsizetype index = 0; index < cards.size(); ++index) {
        const EjectResult& result = results.at(index);
        lines << (result.ejected
                      ? localText(QStringLiteral("common.card_ejected"), language)
                            .arg(names.at(index))
                      : QStringLiteral("%1: %2").arg(
                            names.at(index),
                            localText(QStringLiteral("common.card_not_ejected"), language)
                                .arg(result.error)));
    }
    return lines.join(QLatin1Char('\n'));
}
