// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cards/card_batch.h"

#include <QList>
#include <QString>

// What the user is told once a file went to every card: how many cards hold it, which to redo,
// and a line for every card by name, those put in during the run included, so that a stack of
// cards can be checked against the list before they go into the cameras.
struct CardBatchSummary {
    QString text;
    QString detail;
    // The written cards this computer can eject, which "Eject all" ejects.
    QList<CardVolume> ejectable;
};

// `generated` is the dialog's own success message, said once for all the cards.
CardBatchSummary summarizeCardBatch(const CardBatchResult& result, const QString& generated,
                                    int language);

// What became of "Eject all": a line for every card, ejected or why not.
QString ejectedCardsText(const QList<CardVolume>& cards, const QList<EjectResult>& results,
                         int language);
