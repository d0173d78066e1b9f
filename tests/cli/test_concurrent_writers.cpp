// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/card_medium.h"
#include "fixtures/cli_runner.h"
#include "fixtures/traced_writer.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

// Two real writers of one card file at once: two windows, a window and a batch loop, or two
// runs of the tool. Whatever their steps do to each other, the card ends with one writer's
// whole file, or the old one when neither got through; each writer's exit code tells what it did;
// and no temporary file is left once a writer has finished. Each runs on a folder of the
// computer's disk and on a card (CardMedium).
class TestConcurrentWriters : public QObject {
    Q_OBJECT

    // The card of a run: the workspace's card folder, or the folder of a card when `onCard`;
    // false when that cannot be had here (the test is skipped then).
    struct Card {
        CliWorkspace workspace;
        CardMedium medium;
        QString folder;
    };
    static bool prepare(Card& card, bool onCard) {
        card.folder = onCard ? card.medium.make(card.workspace.card()) : card.workspace.card();
        if (card.folder.isEmpty())
            return false;
        QFile file(QDir(card.folder).filePath(QStringLiteral("menu.dat")));
        return file.open(QIODevice::WriteOnly) && file.write(QByteArray(60, 'o')) == 60;
    }
    static void addMedia() {
        QTest::addColumn<bool>("onCard");
        QTest::newRow("computer's disk") << false;
        QTest::newRow(qPrintable(CardMedium::name())) << true;
    }

    // The parts of a write, in its order; each step the writer takes on the card is in one.
    enum class Stage {
        Locking,       // up to taking the card's write lock
        Preparing,     // under the lock, before the temporary file
        TemporaryFile, // from creating the temporary file to renaming it
        ReadingBack,   // after the rename
    };
    static void addHeldSteps(Stage stage);
    static void heldAtEachStep();
    static void randomRaces(bool onCard);

    // A writer held at each of its steps, one test function per stage of the write: CTest runs
    // them side by side.
  private Q_SLOTS:
    void heldWhileLocking_data() { addHeldSteps(Stage::Locking); }
    void heldWhileLocking() { heldAtEachStep(); }
    void heldWhilePreparing_data() { addHeldSteps(Stage::Preparing); }
    void heldWhilePreparing() { heldAtEachStep(); }
    void heldAtTheTemporaryFile_data() { addHeldSteps(Stage::TemporaryFile); }
    void heldAtTheTemporaryFile() { heldAtEachStep(); }
    void heldWhileReadingBack_data() { addHeldSteps(Stage::ReadingBack); }
    void heldWhileReadingBack() { heldAtEachStep(); }
    void deadWriterAtItsSync_data() { addMedia(); }
    void deadWriterAtItsSync();
    void anotherWriterHoldsTheCard_data();
    void anotherWriterHoldsTheCard();
    void randomRacesOnTheComputersDisk() { randomRaces(false); }
    void randomRacesOnACard() { randomRaces(true); }
};

namespace {
const QString kFile = QStringLiteral("menu.dat");
const QByteArray kOldFile(60, 'o');

// A writer's arguments: the two write different files (their clocks differ), so the card tells
// whose file it holds.
QStringList writerArguments(const CliWorkspace& workspace, const QString& card, int writer) {
    return {QStringLiteral("menu"),
            QStringLiteral("--model"),
            QStringLiteral("4"),
            QStringLiteral("--out"),
            card,
            QStringLiteral("--config"),
            workspace.config(),
            QStringLiteral("--clock"),
            writer == 0 ? QStringLiteral("2016-03-05T14:07:09")
                        : QStringLiteral("2020-11-30T06:45:00")};
}

// The file each writer writes alone.
QList<QByteArray> filesWrittenAlone() {
    QList<QByteArray> files;
    for (int writer : {0, 1}) {
        const CliWorkspace alone;
        alone.run(writerArguments(alone, alone.card(), writer));
        files << alone.readFile(QStringLiteral("card/") + kFile);
    }
    return files;
}

QByteArray cardFile(const QString& card) {
    QFile file(QDir(card).filePath(kFile));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A writer the test may kill.
void startWriter(QProcess& process, const CliWorkspace& workspace, const QString& card,
                 int writer) {
    process.setProcessEnvironment(withoutLeakCheck(workspace));
    process.start(QStringLiteral(VELLTARN_CLI_PATH), writerArguments(workspace, card, writer));
}

// What a finished writer said is true of the card as it was when it finished: exit 0 with the
// line that its file was written and checked, or exit 3 with nothing written.
QString untruth(const CliResult& result) {
    if (result.crashed)
        return QStringLiteral("the writer did not end by itself");
    if (result.exitCode == 0 && result.out.contains(QStringLiteral("read back and checked")))
        return QString();
    if (result.exitCode == 3 && !result.out.contains(QStringLiteral("wrote")))
        return QString();
    return QStringLiteral("exit %1: %2%3").arg(result.exitCode).arg(result.out, result.err);
}
} // namespace

// The rows of the steps in `stage`, on each medium.
void TestConcurrentWriters::addHeldSteps(Stage stage) {
    QTest::addColumn<bool>("onCard");
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("occurrence");
    if (const QString unavailable = straceUnavailable(); !unavailable.isEmpty())
        QSKIP(
            qPrintable(unavailable + QStringLiteral(" A WRITER HELD AT EACH STEP IS NOT TESTED.")));
    for (bool onCard : {false, true}) {
        Card card;
        if (!prepare(card, onCard)) {
            qWarning("No %s: %s. ITS ROWS ARE LEFT OUT.", qPrintable(CardMedium::name()),
                     qPrintable(CardMedium::unavailable()));
            continue;
        }
        const QList<CardCall> calls =
            cardCalls(card.workspace, card.folder, writerArguments(card.workspace, card.folder, 0));
        QVERIFY2(calls.size() > 10, "the writer's calls on the card were not found");
        Stage current = Stage::Locking;
        int steps = 0;
        for (const CardCall& call : calls) {
            if (current == Stage::Preparing && call.arguments.contains(QLatin1String(".tmp")))
                current = Stage::TemporaryFile;
            if (call.afterRename)
                current = Stage::ReadingBack;
            if (current == stage) {
                ++steps;
                QTest::addRow(
                    "%s: %s",
                    qPrintable(onCard ? CardMedium::name() : QStringLiteral("computer's disk")),
                    qPrintable(call.line))
                    << onCard << call.name << call.occurrence;
            }
            // The lock call itself is the last step of locking.
            if (current == Stage::Locking && call.name == QLatin1String("flock"))
                current = Stage::Preparing;
        }
        // A write whose steps no longer fall into these stages would leave rows untested.
        QVERIFY2(steps > 0, "no step of the writer's was found in this stage");
    }
}

// One writer is held for a second at one of its steps while the other writes from start to end;
// the row names the step. The held writer starts first, so each step of a write meets a whole
// other write, and the other meets the held one at that step.
void TestConcurrentWriters::heldAtEachStep() {
    QFETCH(bool, onCard);
    QFETCH(QString, call);
    QFETCH(int, occurrence);
    static const QList<QByteArray> alone = filesWrittenAlone();
    Card card;
    QVERIFY(prepare(card, onCard));
    const CliWorkspace& workspace = card.workspace;

    QProcess held;
    startTraced(held, workspace,
                {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"),
                 QStringLiteral("inject=%1:delay_enter=1000000:when=%2").arg(call).arg(occurrence)},
                writerArguments(workspace, card.folder, 0));
    QThread::msleep(300);
    QProcess other;
    startWriter(other, workspace, card.folder, 1);
    const CliResult heldResult = finishedRun(held);
    const CliResult otherResult = finishedRun(other);

    QVERIFY2(untruth(heldResult).isEmpty(), qPrintable(untruth(heldResult)));
    QVERIFY2(untruth(otherResult).isEmpty(), qPrintable(untruth(otherResult)));
    // A second's hold is within the time a writer waits for another: both get through.
    QCOMPARE(heldResult.exitCode, 0);
    QCOMPARE(otherResult.exitCode, 0);
    const QByteArray now = cardFile(card.folder);
    QVERIFY2(alone.contains(now), now.toHex().constData());
    QCOMPARE(temporariesIn(card.folder, kFile), QStringList());
}

// A writer held at its sync while a second starts and is killed: the card keeps the first
// writer's whole file, and the next write clears whatever the killed one left.
void TestConcurrentWriters::deadWriterAtItsSync() {
    QFETCH(bool, onCard);
    if (const QString unavailable = straceUnavailable(); !unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    static const QList<QByteArray> alone = filesWrittenAlone();
    Card card;
    if (!prepare(card, onCard))
        QSKIP(qPrintable(
            QStringLiteral("No %1: %2").arg(CardMedium::name(), CardMedium::unavailable())));
    const CliWorkspace& workspace = card.workspace;
    QProcess first;
    startTraced(first, workspace,
                {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"),
                 QStringLiteral("inject=fsync:delay_enter=1000000:when=1")},
                writerArguments(workspace, card.folder, 0));
    QThread::msleep(300);
    QProcess second;
    startTraced(second, workspace,
                {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"),
                 QStringLiteral("inject=write:delay_enter=3000000:when=1")},
                writerArguments(workspace, card.folder, 1));
    const CliResult firstResult = finishedRun(first);
    QVERIFY2(untruth(firstResult).isEmpty(), qPrintable(untruth(firstResult)));
    QCOMPARE(firstResult.exitCode, 0);
    QVERIFY(killTracee(second));
    QVERIFY(finishedRun(second).exitCode != 0);
    QCOMPARE(cardFile(card.folder), alone.at(0));

    QCOMPARE(workspace.run(writerArguments(workspace, card.folder, 1)).exitCode, 0);
    QCOMPARE(cardFile(card.folder), alone.at(1));
    QCOMPARE(temporariesIn(card.folder, kFile), QStringList());
}

// Another writer holds the card's write lock, as a window in the middle of its write does (this
// test takes the lock the way every writer does). A run of the tool waits for it: when the lock
// is let go within the wait, the run writes its file; when it is held throughout, the run ends
// with exit code 3 and leaves the card as it was.
void TestConcurrentWriters::anotherWriterHoldsTheCard_data() {
    QTest::addColumn<bool>("onCard");
    QTest::addColumn<int>("heldMilliseconds"); // -1: until the run has ended
    for (const bool onCard : {false, true}) {
        const QString medium = onCard ? CardMedium::name() : QStringLiteral("computer's disk");
        QTest::addRow("%s: let go within the wait", qPrintable(medium)) << onCard << 1000;
        QTest::addRow("%s: held throughout", qPrintable(medium)) << onCard << -1;
    }
}

void TestConcurrentWriters::anotherWriterHoldsTheCard() {
    QFETCH(bool, onCard);
    QFETCH(int, heldMilliseconds);
    static const QList<QByteArray> alone = filesWrittenAlone();
    Card card;
    if (!prepare(card, onCard))
        QSKIP(qPrintable(
            QStringLiteral("No %1: %2").arg(CardMedium::name(), CardMedium::unavailable())));
    std::optional<WriteFolder> holder(std::in_place, LocalPath(card.folder));
    SystemError error;
    QCOMPARE(holder->lock(0, error), WriteFolder::Lock::Held);
    QProcess writer;
    startWriter(writer, card.workspace, card.folder, 0);
    if (heldMilliseconds >= 0) {
        QThread::msleep(static_cast<unsigned long>(heldMilliseconds));
        holder.reset();
    }
    const CliResult result = finishedRun(writer);
    holder.reset();

    QVERIFY2(untruth(result).isEmpty(), qPrintable(untruth(result)));
    if (heldMilliseconds >= 0) {
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(cardFile(card.folder), alone.at(0));
    } else {
        QCOMPARE(result.exitCode, 3);
        QVERIFY2(result.err.contains(QStringLiteral("Another program is writing to the card")),
                 qPrintable(result.err));
        QCOMPARE(cardFile(card.folder), kOldFile);
    }
    QCOMPARE(temporariesIn(card.folder, kFile), QStringList());
}

// Two writers started a few milliseconds apart, many times; in some runs one of them is killed
// at a random moment of its run. Prints how the runs ended.
void TestConcurrentWriters::randomRaces(bool onCard) {
    constexpr int kRuns = 300;
    static const QList<QByteArray> alone = filesWrittenAlone();
    QRandomGenerator* random = QRandomGenerator::global();
    int endedWith[3] = {0, 0, 0}; // the old file, writer 0's, writer 1's
    int killed = 0;
    QMap<QString, int> exits;
    // One card for all runs; each run starts from the old file alone.
    Card card;
    if (!prepare(card, onCard))
        QSKIP(qPrintable(
            QStringLiteral("No %1: %2").arg(CardMedium::name(), CardMedium::unavailable())));
    const CliWorkspace& workspace = card.workspace;
    // A writer is killed at a random moment between its start and the end a run alone on this
    // card would have: where starting a program takes long (Windows, Wine), a fixed span would
    // end before the writer has touched the card.
    QElapsedTimer lone;
    lone.start();
    QCOMPARE(workspace.run(writerArguments(workspace, card.folder, 0)).exitCode, 0);
    const auto runMicroseconds = static_cast<quint32>(qMax<qint64>(1, lone.nsecsElapsed() / 1000));
    for (int run = 0; run < kRuns; ++run) {
        QDir folder(card.folder);
        for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden))
            QVERIFY(folder.remove(entry));
        QFile old(folder.filePath(kFile));
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write(kOldFile), kOldFile.size());
        old.close();
        QProcess writers[2];
        const int firstWriter = random->bounded(2);
        startWriter(writers[firstWriter], workspace, card.folder, firstWriter);
        QThread::usleep(random->bounded(20000));
        startWriter(writers[1 - firstWriter], workspace, card.folder, 1 - firstWriter);
        const bool kill = run % 3 == 0;
        const int victim = random->bounded(2);
        if (kill) {
            QThread::usleep(random->bounded(runMicroseconds));
            writers[victim].kill();
            ++killed;
        }
        for (int writer : {0, 1}) {
            const CliResult result = finishedRun(writers[writer]);
            if (kill && writer == victim)
                continue;
            QVERIFY2(untruth(result).isEmpty(), qPrintable(untruth(result)));
            ++exits[QString::number(result.exitCode)];
        }
        const QByteArray now = cardFile(card.folder);
        const qsizetype whose = QList<QByteArray>{kOldFile, alone.at(0), alone.at(1)}.indexOf(now);
        QVERIFY2(whose >= 0,
                 qPrintable(
                     QStringLiteral("run %1: %2").arg(run).arg(QString::fromLatin1(now.toHex()))));
        ++endedWith[whose];
        if (!kill)
            QCOMPARE(temporariesIn(card.folder, kFile), QStringList());
    }
    qInfo(
        "%s, %d runs (%d with a writer killed): the card ended with the old file %d times, writer "
        "1's %d times, writer 2's %d times; exit codes of the writers not killed: %s",
        qPrintable(onCard ? CardMedium::name() : QStringLiteral("computer's disk")), kRuns, killed,
        endedWith[0], endedWith[1], endedWith[2], qPrintable([&] {
            QStringList parts;
            for (auto it = exits.cbegin(); it != exits.cend(); ++it)
                parts << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
            return parts.join(QStringLiteral(", "));
        }()));
}

QTEST_GUILESS_MAIN(TestConcurrentWriters)
#include "test_concurrent_writers.moc"
