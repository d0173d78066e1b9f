// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cards_command.h"

#include "cards/system_cards.h"
#include "cli/command_line.h"
#include "cli/console.h"
#include "common/languages.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Turns the cards found in the readers into the text `velltarn cards` prints, and picks the one
// card that `--out card` stands for. runCardsCommand settles the arguments first, then hands the
// present cards to cardsListing, which builds the whole text and prints nothing itself. oneCard
// reuses the table's lines for its error when several cards are there, so the user sees them as
// the command lists them.
const QString kCommand = QStringLiteral("cards");

// Backslashes on Windows, unchanged elsewhere. The table, the JSON and the --paths output all take
// a card's folder from here, so they spell it alike.
QString shownPath(const CardVolume& card) {
    return QDir::toNativeSeparators(card.rootPath);
}

QStringList cardLines(const QList<CardVolume>& cards) {
    // The longest path sets the column: with "/media/a" (8 characters) and "/media/card" (11), the
    // first is padded by three spaces, and the two separating spaces follow on both lines.
    qsizetype width = 0;
    for (const CardVolume& card : cards)
        width = qMax(width, shownPath(card).size());
    QStringList lines;
    // Joined, not substituted: a folder may be named "%1".
    for (const CardVolume& card : cards)
        lines << shownPath(card).leftJustified(width) + QStringLiteral("  ") +
                     cardDisplayName(card, kLanguageEnglish);
    return lines;
}
} // namespace

QString cardsListing(const QList<CardVolume>& cards, CardsFormat format) {
    if (format == CardsFormat::Paths) {
        QStringList paths;
        for (const CardVolume& card : cards)
            paths << shownPath(card);
        // Without a card this is an empty text, which runCardsCommand takes as the sign to print
        // nothing.
        return paths.join(QLatin1Char('\n'));
    }
    if (format == CardsFormat::Json) {
        QJsonArray list;
        for (const CardVolume& card : cards)
            list.append(
                QJsonObject{{QStringLiteral("path"), shownPath(card)},
                            {QStringLiteral("name"), cardDisplayName(card, kLanguageEnglish)},
                            {QStringLiteral("label"), card.label},
                            {QStringLiteral("bytes"), card.bytesTotal}});
        // toJson ends its text with a newline and printLine adds one too, so trimmed() avoids an
        // empty last line. Without a card this is still a valid, empty array, never the "no card
        // found" text.
        return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented)).trimmed();
    }
    if (cards.isEmpty())
        return QStringLiteral("no card found");
    return cardLines(cards).join(QLatin1Char('\n'));
}

// `card` is set only on success; after either refusal it holds what the caller put there.
Outcome oneCard(const QList<CardVolume>& cards, CardVolume& card) {
    if (cards.isEmpty())
        return usageError(QStringLiteral("--out card: no card found; insert the camera's card, "
                                         "or give its folder with --out DIR"));
    // The count is filled in before the card lines are joined on, so a "%1" in a folder name or
    // label stays as it is.
    if (cards.size() > 1)
        return usageError(
            QStringLiteral("--out card: %1 cards found; give the folder of one with --out DIR:\n")
                .arg(cards.size()) +
            QStringLiteral("  ") + cardLines(cards).join(QStringLiteral("\n  ")));
    card = cards.constFirst();
    return std::nullopt;
}

Outcome runCardsCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    if (auto failure = parseCommandArguments(
            parser, kCommand, {option::json, option::paths, option::config}, arguments))
        return failure;
    if (auto failure = refusePositionalArguments(parser, kCommand))
        return failure;
    // Past this check at most one of the two is set, so the order of the choice below decides
    // nothing.
    if (parser.isSet(option::json) && parser.isSet(option::paths))
        return usageError(QStringLiteral("cards: --json and --paths cannot be used together"));
    const CardsFormat format = parser.isSet(option::json)    ? CardsFormat::Json
                               : parser.isSet(option::paths) ? CardsFormat::Paths
                                                             : CardsFormat::Table;
    const QString listing = cardsListing(presentCards(SystemVolumeSource()), format);
    // A script's loop over no card runs no time, so --paths prints nothing at all then.
    if (!listing.isEmpty())
        printLine(listing);
    return std::nullopt;
}
