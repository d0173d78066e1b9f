// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cards_command.h"
#include "fixtures/cli_runner.h"

#include <QJsonArray>

// Checks the listing of cards in its three formats, the choice of the one card to write to, and
// the command line itself. Each data-driven slot takes its rows from the _data slot of the same
// name, and the card type is declared to the meta-type system so that lists of cards can travel in
// those rows. The listing and choice tests call the functions directly with made-up cards, while
// the last two tests start the built tool and assert only what holds whichever cards the machine
// has.
Q_DECLARE_METATYPE(CardVolume)

// `velltarn cards` and `--out card`: what a script learns about the cards in the card readers,
// and which folder "card" stands for. The cards of the machine running the tests are unknown,
// so the listing and the choice are checked on given cards, and the real command only for
// running at all.
class TestCardCommand : public QObject {
    Q_OBJECT

    static CardVolume camera() { return {"/media/anna/CAMERA", "CAMERA", 7'948'206'080}; }
    // The empty label makes the listing fall back to a name made from the size. Sizes count in
    // units of 1000: 15'931'539'456 bytes read as 15.9 GB, and the 7'948'206'080 of the other card
    // as 7.9 GB, where units of 1024 would give 7.4.
    static CardVolume unlabelled() { return {"/media/anna/3F2A-11C0", "", 15'931'539'456}; }

  private Q_SLOTS:
    void listing_data() {
        QTest::addColumn<QList<CardVolume>>("cards");
        QTest::addColumn<QString>("text");
        QTest::newRow("no card") << QList<CardVolume>{} << "no card found";
        QTest::newRow("one card") << QList<CardVolume>{camera()}
                                  << QDir::toNativeSeparators("/media/anna/CAMERA") +
                                         "  CAMERA (7.9 GB)";
        // The shorter folder is padded to the longest one, then two spaces follow: 18 characters
        // against 21 gives 3 + 2 = 5 spaces after CAMERA.
        QTest::newRow("two cards, names in one column")
            << QList<CardVolume>{camera(), unlabelled()}
            << QDir::toNativeSeparators("/media/anna/CAMERA") + "     CAMERA (7.9 GB)\n" +
                   QDir::toNativeSeparators("/media/anna/3F2A-11C0") + "  15.9 GB Volume";
        // Folder and label must come out as they are. Text put in by one QString::arg() call and
        // scanned by the next would have its own %1 or %2 replaced.
        QTest::newRow("a folder named with placeholders")
            << QList<CardVolume>{{"/mnt/%1%2", "%2", 7'948'206'080}}
            << QDir::toNativeSeparators("/mnt/%1%2") + "  %2 (7.9 GB)";
    }
    void listing() {
        QFETCH(QList<CardVolume>, cards);
        QFETCH(QString, text);
        // The whole text is compared, so a trailing newline after the last card would fail too.
        QCOMPARE(cardsListing(cards, CardsFormat::Table), text);
    }

    // For a script's loop: the folders alone, and nothing at all without a card.
    void listingOfPaths_data() {
        QTest::addColumn<QList<CardVolume>>("cards");
        QTest::addColumn<QString>("text");
        // The table says "no card found" here; as a path, that sentence would be taken for a
        // folder.
        QTest::newRow("no card") << QList<CardVolume>{} << "";
        QTest::newRow("two cards") << QList<CardVolume>{camera(), unlabelled()}
                                   << QDir::toNativeSeparators("/media/anna/CAMERA") + "\n" +
                                          QDir::toNativeSeparators("/media/anna/3F2A-11C0");
        // The empty label and the size of 0 leave no trace in this format, and the spaces are
        // neither quoted nor escaped.
        QTest::newRow("a folder with spaces and placeholders")
            << QList<CardVolume>{{"/media/anna/My Card %1", "", 0}}
            << QDir::toNativeSeparators("/media/anna/My Card %1");
    }
    void listingOfPaths() {
        QFETCH(QList<CardVolume>, cards);
        QFETCH(QString, text);
        QCOMPARE(cardsListing(cards, CardsFormat::Paths), text);
    }

    // No expected text in the rows: the test parses the output and compares it with the cards that
    // went in, so key order and white space are free.
    void listingAsJson_data() {
        QTest::addColumn<QList<CardVolume>>("cards");
        QTest::newRow("no card") << QList<CardVolume>{};
        QTest::newRow("two cards") << QList<CardVolume>{camera(), unlabelled()};
    }
    void listingAsJson() {
        QFETCH(QList<CardVolume>, cards);
        QJsonParseError error;
        const QJsonDocument document =
            QJsonDocument::fromJson(cardsListing(cards, CardsFormat::Json).toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        // Without a card the output still has to be an array, an empty one, so that a script can
        // loop over it unconditionally.
        QVERIFY(document.isArray());
        const QJsonArray list = document.array();
        QCOMPARE(list.size(), cards.size());
        for (qsizetype index = 0; index < cards.size(); ++index) {
            const QJsonObject entry = list.at(index).toObject();
            QCOMPARE(entry.value("path").toString(),
                     QDir::toNativeSeparators(cards.at(index).rootPath));
            QCOMPARE(entry.value("label").toString(), cards.at(index).label);
            // The sizes do not fit in 32 bits, so the value is read as a 64-bit integer.
            QCOMPARE(entry.value("bytes").toInteger(), cards.at(index).bytesTotal);
        }
        // Relies on the only filled row having the unlabelled card second. A new row with one
        // card, or with a labelled card in that place, would fail here.
        if (!cards.isEmpty())
            QCOMPARE(list.at(1).toObject().value("name").toString(), "15.9 GB Volume");
    }

    // Empty messageParts marks a row that must succeed with `folder`; otherwise the choice must be
    // refused with a message containing each part, and `folder` is not looked at.
    void outCard_data() {
        QTest::addColumn<QList<CardVolume>>("cards");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("messageParts");
        QTest::newRow("one card: its folder")
            << QList<CardVolume>{camera()} << QDir::toNativeSeparators("/media/anna/CAMERA")
            << QStringList{};
        QTest::newRow("no card: refused")
            << QList<CardVolume>{} << QString() << QStringList{"--out card", "no card found"};
        QTest::newRow("two cards: refused, both listed")
            << QList<CardVolume>{camera(), unlabelled()} << QString()
            << QStringList{"--out card",
                           "2 cards found",
                           QDir::toNativeSeparators("/media/anna/CAMERA"),
                           "CAMERA (7.9 GB)",
                           QDir::toNativeSeparators("/media/anna/3F2A-11C0"),
                           "15.9 GB Volume"};
    }
    // A card mounted at a folder whose name is not valid text is written to byte for byte.
    void outCardKeepsTheFolderBytes() {
        // A lone 0xE9 byte is not valid UTF-8, so under a UTF-8 locale the decoded name cannot be
        // turned back into these bytes. The card therefore carries the raw bytes next to the
        // decoded path, and cardFolder() has to use them.
        const QByteArray bytes("/media/anna/\xe9t\xe9");
        CardVolume chosen;
        QVERIFY(!oneCard({{QFile::decodeName(bytes), "ETE", 0, bytes}}, chosen));
        QCOMPARE(cardFolder(chosen).bytes(), bytes);
    }

    void outCard() {
        QFETCH(QList<CardVolume>, cards);
        QFETCH(QString, folder);
        QFETCH(QStringList, messageParts);
        CardVolume chosen;
        // An empty outcome means success and `chosen` is filled in; a set one carries the exit
        // code and the message.
        const Outcome outcome = oneCard(cards, chosen);
        if (messageParts.isEmpty()) {
            QVERIFY(!outcome);
            QCOMPARE(cardFolder(chosen).text(), folder);
            return;
        }
        QVERIFY(outcome);
        QCOMPARE(exitStatus(outcome->code), exitStatus(ExitCode::UsageError));
        // A refusal must leave `chosen` empty, so that neither of two cards is picked by accident.
        QVERIFY(chosen.rootPath.isEmpty());
        // The parts are looked for one by one, which leaves the wording and layout around them
        // free.
        for (const QString& part : messageParts)
            QVERIFY2(outcome->message.contains(part), qPrintable(outcome->message));
    }

    // Whatever this machine has mounted, the command answers and says so with exit code 0.
    void realCommandRuns_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("text") << QStringList{"cards"};
        QTest::newRow("json") << QStringList{"cards", "--json"};
        QTest::newRow("paths") << QStringList{"cards", "--paths"};
    }
    void realCommandRuns() {
        QFETCH(QStringList, arguments);
        const CliWorkspace workspace;
        const CliResult result = workspace.run(arguments);
        QVERIFY(!result.crashed);
        QCOMPARE(result.exitCode, 0);
        // With --paths a machine without cards rightly prints nothing. The other two formats have
        // output even then: a sentence or an empty array.
        if (!arguments.contains("--paths"))
            QVERIFY(!result.out.trimmed().isEmpty());
        if (arguments.contains("--json"))
            QVERIFY(QJsonDocument::fromJson(result.out.toUtf8()).isArray());
    }

    // Each of --json and --paths is accepted alone, as the test above shows; only the pair is
    // refused.
    void realCommandRefusesWhatItDoesNotTake_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("a folder") << QStringList{"cards", "/media"};
        QTest::newRow("an option of another command") << QStringList{"cards", "--model", "4"};
        QTest::newRow("two formats at once") << QStringList{"cards", "--json", "--paths"};
    }
    void realCommandRefusesWhatItDoesNotTake() {
        QFETCH(QStringList, arguments);
        const CliWorkspace workspace;
        const CliResult result = workspace.run(arguments);
        // A run that timed out fails here as well, since its exit code stays at -1.
        QCOMPARE(result.exitCode, 2);
        // The complaint belongs on the error stream alone; on standard output a script would read
        // it as a list of cards.
        QVERIFY(result.out.isEmpty());
        QVERIFY2(result.err.contains("cards"), qPrintable(result.err));
    }
};

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestCardCommand)
#include "test_card_command.moc"
