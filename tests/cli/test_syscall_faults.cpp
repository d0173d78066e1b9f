// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/cli_runner.h"
#include "fixtures/traced_writer.h"
#include "fixtures/write_faults.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

// Every system call the writer makes on the card, failed in turn with an input/output error by
// strace, with nothing in the program that knows about tests: each run ends in one of three
// truthful states, and a failure the writer must not pass over (a write, a sync, a close, the
// rename) is never reported as written, and a file that cannot be read back is never reported
// as checked. A card that leaves just before the rename is refused.
class TestSyscallFaults : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void failedCall_data();
    void failedCall();
    void cardGoneBeforeTheRename_data();
    void cardGoneBeforeTheRename();
    void folderErrorSaysWhatFailed_data();
    void folderErrorSaysWhatFailed();
};

namespace {
// What a failed call may end in.
enum class Allowed {
    Refused,     // exit 3, nothing in the workspace changed
    Unconfirmed, // exit 5, the new file whole in place
    ReadBack,    // exit 7, the new file whole in place, but not confirmed by reading it back
    AnyTruthful, // Refused, or exit 0 with the new file whole
};

struct TracedCall {
    CardCall call;
    Allowed allowed = Allowed::AnyTruthful;
};

QString fileOf(const QString& command) {
    if (command == QLatin1String("menu"))
        return QStringLiteral("menu.dat");
    return command == QLatin1String("mms") ? QStringLiteral("setup.dat")
                                           : QStringLiteral("smtp.dat");
}

QStringList writeArguments(const QString& command, const QString& folder, const QString& config) {
    QStringList arguments{command,
                          QStringLiteral("--model"),
                          QStringLiteral("4"),
                          QStringLiteral("--out"),
                          folder,
                          QStringLiteral("--config"),
                          config};
    if (command == QLatin1String("menu"))
        arguments << QStringLiteral("--clock") << QStringLiteral("2016-03-05T14:07:09");
    arguments << minimalWriteSettings(command);
    return arguments;
}

// The old files a write meets on the card: the camera file and a scratch file of old versions.
void putOldFiles(const CliWorkspace& workspace, const QString& folder, const QString& file) {
    workspace.writeFile(folder + QLatin1Char('/') + file, QByteArray(700, 'o'));
    workspace.writeFile(folder + QStringLiteral("/mms.dat"), QByteArray(60, 's'));
}

// What each call a successful write makes on the card may end in when it fails. Before the
// rename, a failed write, sync or close of the temporary file, its creation, the lock or the
// rename must stop the write. After it, the folder's sync must say that the card did not confirm
// the file, and the reading back must say that the file could not be checked. The rest (reading
// permissions, clearing leftovers, a stale scratch file) may pass, as long as what is said is
// true.
QList<TracedCall> tracedCalls(const QString& command) {
    const CliWorkspace workspace;
    putOldFiles(workspace, QStringLiteral("card"), fileOf(command));
    const QString file = fileOf(command);
    QList<TracedCall> calls;
    bool readingBack = false;
    for (const CardCall& call :
         cardCalls(workspace, workspace.card(),
                   writeArguments(command, workspace.card(), workspace.config()))) {
        TracedCall traced{call};
        const bool onTemporary = call.arguments.contains(QStringLiteral(".tmp>"));
        const bool onFile = call.arguments.contains(QLatin1Char('/') + file + QLatin1Char('>'));
        if (call.afterRename) {
            readingBack = readingBack || (call.name == QLatin1String("openat") &&
                                          call.arguments.contains(QLatin1Char('"') + file));
            if (call.name == QLatin1String("fsync") && !readingBack)
                traced.allowed = Allowed::Unconfirmed;
            else if (readingBack &&
                     (call.name == QLatin1String("openat") || call.name == QLatin1String("read") ||
                      (call.name == QLatin1String("newfstatat") && onFile)))
                traced.allowed = Allowed::ReadBack;
        } else if (call.name.startsWith(QLatin1String("rename")) ||
                   call.name == QLatin1String("flock") ||
                   call.arguments.contains(QLatin1String("O_CREAT")) ||
                   (onTemporary && QStringList{QStringLiteral("write"), QStringLiteral("fsync"),
                                               QStringLiteral("fdatasync"), QStringLiteral("close")}
                                       .contains(call.name))) {
            traced.allowed = Allowed::Refused;
        }
        calls << traced;
    }
    return calls;
}

CliResult runUnderStrace(const CliWorkspace& workspace, const QString& command,
                         const QStringList& straceOptions) {
    QProcess process;
    startTraced(process, workspace, straceOptions,
                writeArguments(command, workspace.card(), workspace.config()));
    return finishedRun(process);
}
} // namespace

void TestSyscallFaults::initTestCase() {
    const QString unavailable = straceUnavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable + QStringLiteral(" THE WRITER'S SYSTEM CALL FAULTS ARE NOT "
                                                      "TESTED.")));
}

void TestSyscallFaults::failedCall_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<int>("allowed");
    for (const char* command : {"menu", "mms", "smtp"}) {
        const QList<TracedCall> calls = tracedCalls(QString::fromLatin1(command));
        // A write locks the folder, forces its file onto the card before the rename and the
        // folder after it, and then reads the file back.
        QStringList names;
        for (const TracedCall& traced : calls)
            names << traced.call.name;
        const QString order = names.join(QLatin1Char(' '));
        QVERIFY2(QRegularExpression(QStringLiteral("\\bflock\\b.*\\bwrite\\b.*\\bfsync\\b.*"
                                                   "\\bclose\\b.*\\brename\\w*\\b.*\\bfsync\\b.*"
                                                   "\\bread\\b"))
                     .match(order)
                     .hasMatch(),
                 qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(command), order)));
        for (const TracedCall& traced : calls)
            QTest::addRow("%s: %s", command, qPrintable(traced.call.line))
                << QString::fromLatin1(command) << traced.call.name << traced.call.occurrence
                << int(traced.allowed);
    }
}

void TestSyscallFaults::failedCall() {
    QFETCH(QString, command);
    QFETCH(QString, call);
    QFETCH(int, occurrence);
    QFETCH(int, allowed);
    const QString file = fileOf(command);

    // The file a write without faults gives, to tell a whole new file from a damaged one.
    QByteArray written;
    {
        const CliWorkspace clean;
        QCOMPARE(clean.run(writeArguments(command, clean.card(), clean.config())).exitCode, 0);
        written = clean.readFile(QStringLiteral("card/") + file);
        QVERIFY(!written.isEmpty());
    }

    const CliWorkspace workspace;
    putOldFiles(workspace, QStringLiteral("card"), file);
    const auto before = workspace.snapshot();
    const CliResult result =
        runUnderStrace(workspace, command,
                       {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"),
                        QStringLiteral("inject=%1:error=EIO:when=%2").arg(call).arg(occurrence)});
    QVERIFY(!result.crashed);
    const QString said = result.out + result.err;
    const QByteArray now = workspace.readFile(QStringLiteral("card/") + file);
    QVERIFY2(temporariesIn(workspace.card(), file).isEmpty(), qPrintable(said));

    switch (static_cast<Allowed>(allowed)) {
    case Allowed::Refused:
        QVERIFY2(result.exitCode == 3, qPrintable(said));
        break;
    case Allowed::Unconfirmed:
        QVERIFY2(result.exitCode == 5, qPrintable(said));
        QVERIFY2(result.err.contains(QStringLiteral("did not confirm")), qPrintable(said));
        QVERIFY(!result.out.contains(QStringLiteral("wrote")));
        break;
    case Allowed::ReadBack:
        QVERIFY2(result.exitCode == 7, qPrintable(said));
        QVERIFY2(result.err.contains(QStringLiteral("could not be read back")), qPrintable(said));
        QVERIFY(!result.out.contains(QStringLiteral("wrote")));
        break;
    case Allowed::AnyTruthful:
        QVERIFY2(result.exitCode == 0 || result.exitCode == 3, qPrintable(said));
        break;
    }
    if (result.exitCode == 3) {
        QVERIFY2(!result.out.contains(QStringLiteral("wrote")), qPrintable(said));
        QCOMPARE(workspace.snapshot(), before);
    } else {
        QCOMPARE(now, written);
    }
}

void TestSyscallFaults::cardGoneBeforeTheRename_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("unmounted");
    for (const char* command : {"menu", "mms", "smtp"}) {
        // Unmounted: the folder becomes the empty mount point on the computer's own disk.
        QTest::addRow("%s, card unmounted", command) << QString::fromLatin1(command) << true;
        // The folder moved away and another made under its name, on the same device.
        QTest::addRow("%s, folder replaced", command) << QString::fromLatin1(command) << false;
    }
}

void TestSyscallFaults::cardGoneBeforeTheRename() {
    QFETCH(QString, command);
    QFETCH(bool, unmounted);
    const QString file = fileOf(command);
    const CliWorkspace workspace;
    const QString card = workspace.card();
    const QString moved = workspace.path(QStringLiteral("moved"));
    std::optional<FullCard> mounted;
    if (unmounted) {
        mounted.emplace();
        if (!mounted->isAvailable())
            QSKIP("Unmounting a card needs a RAM file system, which only root may mount.");
    }
    const QString folder = unmounted ? mounted->folder() : card;
    QFile old(folder + QLatin1Char('/') + file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    QCOMPARE(old.write(QByteArray(700, 'o')), 700);
    old.close();

    // The file's sync waits long enough for the card to go meanwhile.
    QProcess process;
    startTraced(process, workspace,
                {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"),
                 QStringLiteral("inject=fsync:delay_enter=1500000:when=1")},
                writeArguments(command, folder, workspace.config()));
    const auto writtenTemporary = [&] {
        const QStringList found = temporariesIn(folder, file);
        return !found.isEmpty() &&
               QFileInfo(folder + QLatin1Char('/') + found.constFirst()).size() > 0;
    };
    QElapsedTimer waited;
    waited.start();
    while (!writtenTemporary() && waited.elapsed() < 10000)
        QThread::msleep(5);
    QVERIFY2(writtenTemporary(), "the write never reached its sync");
    if (unmounted) {
        QCOMPARE(::umount2(QFile::encodeName(folder).constData(), MNT_DETACH), 0);
    } else {
        QVERIFY(QDir().rename(card, moved));
        QVERIFY(QDir().mkdir(card));
    }
    QVERIFY(process.waitForFinished(60000));
    const QString said =
        QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    QVERIFY2(process.exitCode() == 3, qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("the card was removed")), qPrintable(said));
    // Nothing landed where the card was.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    if (!unmounted) {
        QCOMPARE(QDir(moved).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{file});
        QCOMPARE(workspace.readFile(QStringLiteral("moved/") + file), QByteArray(700, 'o'));
    }
}

// The first look at the folder, failed with an input/output error, says that the card reported
// an error: not that the folder does not exist, nor that it is read-only.
void TestSyscallFaults::folderErrorSaysWhatFailed_data() {
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<QString>("untrue");
    const CliWorkspace workspace;
    const QList<CardCall> calls =
        cardCalls(workspace, workspace.card(),
                  writeArguments(QStringLiteral("menu"), workspace.card(), workspace.config()));
    const auto first = [&calls](const QString& name) {
        for (const CardCall& call : calls) {
            if (call.name == name)
                return call.occurrence;
        }
        return 0;
    };
    QVERIFY(first(QStringLiteral("newfstatat")) > 0 && first(QStringLiteral("access")) > 0);
    QTest::newRow("the folder's status")
        << "newfstatat" << first(QStringLiteral("newfstatat")) << "does not exist";
    QTest::newRow("the check that it can be written to")
        << "access" << first(QStringLiteral("access")) << "read-only";
}

void TestSyscallFaults::folderErrorSaysWhatFailed() {
    QFETCH(QString, call);
    QFETCH(int, occurrence);
    QFETCH(QString, untrue);
    const CliWorkspace workspace;
    const CliResult result =
        runUnderStrace(workspace, QStringLiteral("menu"),
                       {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"),
                        QStringLiteral("inject=%1:error=EIO:when=%2").arg(call).arg(occurrence)});
    QCOMPARE(result.exitCode, 3);
    QVERIFY2(result.err.contains(QStringLiteral("cannot be used: the card reported an error")),
             qPrintable(result.err));
    QVERIFY2(!result.err.contains(untrue), qPrintable(result.err));
}

QTEST_GUILESS_MAIN(TestSyscallFaults)
#include "test_syscall_faults.moc"
