// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/console.h"
#include "fixtures/cli_runner.h"

#include <fcntl.h>
#include <unistd.h>

// What a command prints on standard output is part of its result: the "wrote" line a script
// waits for, the listing it reads. When that output is lost (standard output on a full disk, or
// closed) the command does not pass for a success: it ends with exit code 8 and says so on the
// error stream, while a write command's file is written all the same. A command that failed
// for another reason keeps its own exit code.
class TestLostOutput : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void lostOutputIsNoSuccess_data();
    void lostOutputIsNoSuccess();
    void closedStreamTakesNoFile_data();
    void closedStreamTakesNoFile();
};

namespace {
enum class Output { Read, Full, Closed };

const QString kClock = QStringLiteral("2024-06-30T23:59:58");

QStringList expand(const QString& line, const CliWorkspace& workspace) {
    QStringList arguments = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    arguments.replaceInStrings(QStringLiteral("{card}"), workspace.card());
    arguments.replaceInStrings(QStringLiteral("{config}"), workspace.config());
    arguments.replaceInStrings(QStringLiteral("{clock}"), kClock);
    arguments.replaceInStrings(QStringLiteral("{damaged}"),
                               workspace.path(QStringLiteral("damaged")));
    return arguments;
}

// Standard output as the row wants it: read by the test, /dev/full, or not there at all.
std::function<void(QProcess&)> outputOf(Output output) {
    return [output](QProcess& process) {
        if (output == Output::Full)
            process.setStandardOutputFile(QStringLiteral("/dev/full"));
        if (output == Output::Closed)
            process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
    };
}
} // namespace

void TestLostOutput::lostOutputIsNoSuccess_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("writtenFile"); // the file the command writes; none when empty

    const QString menu = QStringLiteral("menu --model 4 --out {card} --config {config} --clock "
                                        "{clock}");
    const QString mms =
        QStringLiteral("mms --model 4 --out {card} --config {config} --set email=cam@example.org");
    const QString smtp = QStringLiteral(
        "smtp --model 4 --out {card} --config {config} --set server=smtp.example.org --set "
        "port=25 --set sender=cam@example.org --set sender-password=pw1234 --set "
        "recipient=me@example.org");
    const int read = int(Output::Read);
    const int full = int(Output::Full);
    const int closed = int(Output::Closed);

    QTest::newRow("menu, output read") << menu << read << 0 << "menu.dat";
    QTest::newRow("menu, output on a full disk") << menu << full << 8 << "menu.dat";
    QTest::newRow("menu, output closed") << menu << closed << 8 << "menu.dat";
    QTest::newRow("mms, output on a full disk") << mms << full << 8 << "setup.dat";
    QTest::newRow("smtp, output closed") << smtp << closed << 8 << "smtp.dat";
    QTest::newRow("inspect") << "inspect {card}" << full << 8 << QString();
    QTest::newRow("models as JSON") << "models --json" << full << 8 << QString();
    QTest::newRow("operators") << "operators --gprs" << closed << 8 << QString();
    QTest::newRow("cards") << "cards" << full << 8 << QString();
    QTest::newRow("help") << "help menu" << full << 8 << QString();
    QTest::newRow("version") << "--version" << closed << 8 << QString();
    QTest::newRow("a usage error keeps its code")
        << "menu --model 4 --out {card} --set beep=loud" << full << 2 << QString();
    QTest::newRow("an invalid file keeps its code")
        << "inspect {damaged}" << full << 4 << QString();
}

void TestLostOutput::lostOutputIsNoSuccess() {
    QFETCH(QString, line);
    QFETCH(int, output);
    QFETCH(int, exitCode);
    QFETCH(QString, writtenFile);
    CliWorkspace workspace;
    // A card for inspect to find valid, and a damaged file beside it.
    workspace.writeFile(
        QStringLiteral("card/menu.dat"),
        writtenByCommandLine(QStringLiteral("menu"), 4, {}, QStringLiteral("menu.dat")));
    QVERIFY(QDir(workspace.root()).mkpath(QStringLiteral("damaged")));
    workspace.writeFile(QStringLiteral("damaged/menu.dat"), "not a camera file\n");
    const CliResult result = workspace.run(expand(line, workspace), QStringLiteral("C"),
                                           outputOf(static_cast<Output>(output)));
    QVERIFY(!result.crashed);
    QCOMPARE(result.exitCode, exitCode);
    const bool lost = exitCode == 8;
    QCOMPARE(result.err.contains(QStringLiteral("did not reach standard output")), lost);
    if (!writtenFile.isEmpty()) {
        // Exactly the file of a run whose output is read: no line meant for the terminal went
        // into it.
        CliWorkspace reference;
        QCOMPARE(reference.run(expand(line, reference)).exitCode, 0);
        const QString path = QStringLiteral("card/") + writtenFile;
        QCOMPARE(workspace.readFile(path), reference.readFile(path));
        if (lost)
            QVERIFY2(result.err.contains(QStringLiteral("any file it was to write is written")),
                     qPrintable(result.err));
    }
}

void TestLostOutput::closedStreamTakesNoFile_data() {
    QTest::addColumn<int>("stream");
    QTest::newRow("standard output") << int(STDOUT_FILENO);
    QTest::newRow("standard error") << int(STDERR_FILENO);
}

// Started without a standard stream, the tool would open its next file, a card file perhaps, on
// that stream's number, and a line meant for the terminal (or a warning of Qt's) would go into
// the file. Once the stream is reserved, a file opens elsewhere and a line printed there fails.
void TestLostOutput::closedStreamTakesNoFile() {
    QFETCH(int, stream);
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("menu.dat")));
    // This process's own stream is put back before anything is checked: the test prints on it.
    const int saved = ::dup(stream);
    QVERIFY(saved >= 0);
    ::close(stream);
    reserveStandardStreams();
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT, 0600);
    const ssize_t printed = ::write(stream, "wrote\n", 6);
    ::close(file);
    ::dup2(saved, stream);
    ::close(saved);
    QVERIFY(file >= 0);
    QVERIFY(file != stream);
    QCOMPARE(printed, ssize_t(-1));
}

QTEST_GUILESS_MAIN(TestLostOutput)
#include "test_lost_output.moc"
