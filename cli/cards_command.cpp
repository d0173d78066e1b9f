#include "cli/cards_command.h"

#include "cli/command_line.h"
#include "cli/console.h"
#include "common/languages.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString kCommand = QStringLiteral("cards");

QString shownPath(const CardVolume& card) {
    return QDir::toNativeSeparators(card.rootPath);
}

QStringList cardLines(const QList<CardVolume>& cards) {
    qsizetype width = 0;
    for (const CardVolume& card : cards)
        width = qMax(width, shownPath(card).size());
    QStringList lines;
    for (const CardVolume& card : cards)
        lines << QStringLiteral("%1  %2")
                     .arg(shownPath(card), -int(width))
                     .arg(cardDisplayName(card, kLanguageEnglish));
    return lines;
}
} // namespace

QString cardsListing(const QList<CardVolume>& cards, bool json) {
    if (json) {
        QJsonArray list;
        for (const CardVolume& card : cards)
            list.append(
                QJsonObject{{QStringLiteral("path"), shownPath(card)},
                            {QStringLiteral("name"), cardDisplayName(card, kLanguageEnglish)},
                            {QStringLiteral("label"), card.label},
                            {QStringLiteral("bytes"), card.bytesTotal}});
        return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented)).trimmed();
    }
    if (cards.isEmpty())
        return QStringLiteral("no card found");
    return cardLines(cards).join(QLatin1Char('\n'));
}

Outcome oneCardFolder(const QList<CardVolume>& cards, LocalPath& folder) {
    if (cards.isEmpty())
        return usageError(QStringLiteral("--out card: no card found; insert the camera's card, "
                                         "or give its folder with --out DIR"));
    if (cards.size() > 1)
        return usageError(
            QStringLiteral("--out card: %1 cards found; give the folder of one with --out DIR:\n")
                .arg(cards.size()) +
            QStringLiteral("  ") + cardLines(cards).join(QStringLiteral("\n  ")));
    folder = LocalPath(shownPath(cards.constFirst()));
    return std::nullopt;
}

Outcome runCardsCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    if (auto failure =
            parseCommandArguments(parser, kCommand, {option::json, option::config}, arguments))
        return failure;
    if (auto failure = refusePositionalArguments(parser, kCommand))
        return failure;
    printLine(cardsListing(presentCards(SystemVolumeSource()), parser.isSet(option::json)));
    return std::nullopt;
}
