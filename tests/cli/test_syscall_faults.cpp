// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/cli_runner.h"
#include "fixtures/write_faults.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

// Every system call the writer makes on the card, failed in turn with an input/output error by
// strace, with nothing in the program that knows about tests: each run ends in one of three
// truthful states, and a failure the writer must not pass over (a write, a sync, a close, the
// rename) is never reported as written. A card that leaves just before the rename is refused.
class TestSyscallFaults : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void failedCall_data();
    void failedCall();
    void cardGoneBeforeTheRename_data();
    void cardGoneBeforeTheRename();
};

namespace {
// What a failed call may end in.
enum class Allowed {
    Refused,     // exit 3, nothing in the workspace changed
    Unconfirmed, // exit 5, the new file whole in place
    AnyTruthful, // Refused, or exit 0 with the new file whole
};

struct TracedCall {
    QString name;
    int occurrence = 0; // among the traced calls of the same name, from 1
    QString line;
    Allowed allowed = Allowed::AnyTruthful;
};

// The environment of a traced run. LeakSanitizer cannot work under ptrace and would end the run
// with a report of its own, so a sanitizer build leaves leaks to the untraced tests.
QProcessEnvironment tracedEnvironment(const CliWorkspace& workspace) {
    QProcessEnvironment environment = workspace.environment();
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       asan.isEmpty() ? QStringLiteral("detect_leaks=0")
                                      : asan + QStringLiteral(":detect_leaks=0"));
    return environment;
}

QString straceProgram() {
    return QStandardPaths::findExecutable(QStringLiteral("strace"));
}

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

// strace traces only the calls on the card folder and the files in it; a file descriptor counts
// by what it was opened on.
QStringList cardPaths(const QString& card, const QString& file) {
    QStringList paths;
    for (const QString& path : {card, card + QLatin1Char('/') + file,
                                card + QLatin1Char('/') + file + QStringLiteral(".tmp"),
                                card + QStringLiteral("/mms.dat")})
        paths << QStringLiteral("-P") << path;
    return paths;
}

// The old files a write meets on the card: the camera file and a scratch file of old versions.
void putOldFiles(const CliWorkspace& workspace, const QString& folder, const QString& file) {
    workspace.writeFile(folder + QLatin1Char('/') + file, QByteArray(700, 'o'));
    workspace.writeFile(folder + QStringLiteral("/mms.dat"), QByteArray(60, 's'));
}

struct Run {
    CliResult result;
    QString traceLog;
};

Run runUnderStrace(const CliWorkspace& workspace, const QString& command,
                   const QStringList& straceOptions) {
    QProcess process;
    process.setProcessEnvironment(tracedEnvironment(workspace));
    QStringList arguments{QStringLiteral("-f"), QStringLiteral("-qq")};
    arguments << straceOptions << cardPaths(workspace.card(), fileOf(command))
              << QStringLiteral("--") << QStringLiteral(VELLTARN_CLI_PATH)
              << writeArguments(command, workspace.card(), workspace.config());
    process.start(straceProgram(), arguments);
    Run run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        run.result.crashed = true;
        return run;
    }
    run.result.crashed = process.exitStatus() != QProcess::NormalExit;
    run.result.exitCode = process.exitCode();
    run.result.out = QString::fromUtf8(process.readAllStandardOutput());
    run.result.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The calls a successful write makes on the card, in order, each with what its failure may
// end in. Before the rename, a failed write, sync, close, creation or rename must stop the
// write; the folder's sync after the rename must say that the card did not confirm the file;
// the rest (reading permissions, a stale scratch file) may pass, as long as what is said is true.
QList<TracedCall> tracedCalls(const QString& command) {
    const CliWorkspace workspace;
    putOldFiles(workspace, QStringLiteral("card"), fileOf(command));
    const QString log = workspace.path(QStringLiteral("trace.log"));
    const Run run = runUnderStrace(workspace, command, {QStringLiteral("-o"), log});
    if (run.result.exitCode != 0)
        return {};
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression call(QStringLiteral("^(?:\\d+ +)?([a-z0-9_]+)\\("));
    static const QStringList mustStop{QStringLiteral("write"), QStringLiteral("fsync"),
                                      QStringLiteral("fdatasync"), QStringLiteral("close")};
    QList<TracedCall> calls;
    QHash<QString, int> counts;
    bool renamed = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = call.match(line);
        if (!match.hasMatch())
            continue;
        // The row names the call by its name, its first argument and its place among its kind.
        const qsizetype open = match.capturedEnd(1) + 1;
        const QString first =
            line.mid(open, line.indexOf(QRegularExpression(QStringLiteral("[,)]")), open) - open);
        const int occurrence = ++counts[match.captured(1)];
        TracedCall traced{match.captured(1), occurrence,
                          QStringLiteral("%1(%2) #%3")
                              .arg(match.captured(1),
                                   QString(first).replace(workspace.root(), QStringLiteral("…")))
                              .arg(occurrence)};
        const bool rename = traced.name.startsWith(QLatin1String("rename"));
        if (renamed)
            traced.allowed =
                traced.name == QLatin1String("fsync") ? Allowed::Unconfirmed : Allowed::AnyTruthful;
        else if (rename || mustStop.contains(traced.name) ||
                 line.contains(QLatin1String("O_CREAT")))
            traced.allowed = Allowed::Refused;
        renamed = renamed || rename;
        calls << traced;
    }
    return calls;
}

bool leavesNoTemporary(const CliWorkspace& workspace, const QString& file) {
    return !QFileInfo::exists(
        workspace.path(QStringLiteral("card/") + file + QStringLiteral(".tmp")));
}
} // namespace

void TestSyscallFaults::initTestCase() {
    if (straceProgram().isEmpty())
        QSKIP("strace is missing: bash scripts/install-deps installs it. THE WRITER'S SYSTEM CALL "
              "FAULTS ARE NOT TESTED.");
    QProcess probe;
    probe.start(straceProgram(), {QStringLiteral("-qq"), QStringLiteral("-o"),
                                  QStringLiteral("/dev/null"), QStringLiteral("true")});
    if (!probe.waitForFinished(10000) || probe.exitCode() != 0)
        QSKIP("strace may not trace a child here (ptrace is not permitted). THE WRITER'S SYSTEM "
              "CALL FAULTS ARE NOT TESTED.");
}

void TestSyscallFaults::failedCall_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<int>("allowed");
    for (const char* command : {"menu", "mms", "smtp"}) {
        const QList<TracedCall> calls = tracedCalls(QString::fromLatin1(command));
        // A write forces its file onto the card before the rename and the folder after it.
        QStringList names;
        for (const TracedCall& traced : calls)
            names << traced.name;
        const QString order = names.join(QLatin1Char(' '));
        QVERIFY2(QRegularExpression(QStringLiteral("\\bwrite\\b.*\\bfsync\\b.*\\bclose\\b.*"
                                                   "\\brename\\w*\\b.*\\bfsync\\b"))
                     .match(order)
                     .hasMatch(),
                 qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(command), order)));
        for (const TracedCall& traced : calls)
            QTest::addRow("%s: %s", command, qPrintable(traced.line))
                << QString::fromLatin1(command) << traced.name << traced.occurrence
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
    const Run run =
        runUnderStrace(workspace, command,
                       {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"),
                        QStringLiteral("inject=%1:error=EIO:when=%2").arg(call).arg(occurrence)});
    const CliResult& result = run.result;
    QVERIFY(!result.crashed);
    const QString said = result.out + result.err;
    const QByteArray now = workspace.readFile(QStringLiteral("card/") + file);
    QVERIFY2(leavesNoTemporary(workspace, file), qPrintable(said));

    switch (static_cast<Allowed>(allowed)) {
    case Allowed::Refused:
        QVERIFY2(result.exitCode == 3, qPrintable(said));
        break;
    case Allowed::Unconfirmed:
        QVERIFY2(result.exitCode == 5, qPrintable(said));
        QVERIFY2(result.err.contains(QStringLiteral("did not confirm")), qPrintable(said));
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
    process.setProcessEnvironment(tracedEnvironment(workspace));
    process.start(straceProgram(),
                  QStringList{QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"),
                              QStringLiteral("/dev/null"), QStringLiteral("-e"),
                              QStringLiteral("inject=fsync:delay_enter=1500000:when=1")}
                      << QStringLiteral("--") << QStringLiteral(VELLTARN_CLI_PATH)
                      << writeArguments(command, folder, workspace.config()));
    const QString temporary = folder + QLatin1Char('/') + file + QStringLiteral(".tmp");
    QElapsedTimer waited;
    waited.start();
    while (QFileInfo(temporary).size() == 0 && waited.elapsed() < 10000)
        QThread::msleep(5);
    QVERIFY2(QFileInfo::exists(temporary), "the write never reached its sync");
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

QTEST_GUILESS_MAIN(TestSyscallFaults)
#include "test_syscall_faults.moc"
