// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/console.h"
#include "fixtures/cli_runner.h"

#include <fcntl.h>
#include <memory>
#include <unistd.h>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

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
// Read: by the test. Refused: a standard output on which every write fails, as on a full disk.
// Closed: none at all.
enum class Output { Read, Refused, Closed };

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

#ifdef Q_OS_WIN
// A handle the child inherits as its standard output; closed with the process that holds it.
struct InheritedHandle {
    HANDLE handle = INVALID_HANDLE_VALUE;
    ~InheritedHandle() {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
};

// Windows has no /dev/full: the null device opened for reading only refuses every write instead.
// Closed: no standard output handle, as a program without a console starts the tool. The run
// gets no console either: a console of its own would stand in for the missing handle.
std::function<void(QProcess&)> outputOf(Output output) {
    return [output](QProcess& process) {
        if (output == Output::Read)
            return;
        auto refusing = std::make_shared<InheritedHandle>();
        if (output == Output::Refused) {
            SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
            refusing->handle = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                           &inherited, OPEN_EXISTING, 0, nullptr);
            QVERIFY(refusing->handle != INVALID_HANDLE_VALUE);
        }
        process.setCreateProcessArgumentsModifier(
            [refusing](QProcess::CreateProcessArguments* arguments) {
                if (refusing->handle != INVALID_HANDLE_VALUE) {
                    arguments->startupInfo->hStdOutput = refusing->handle;
                    return;
                }
                arguments->startupInfo->hStdOutput = nullptr;
                arguments->flags = (arguments->flags & ~DWORD(CREATE_NO_WINDOW)) | DETACHED_PROCESS;
            });
    };
}
#else
// Standard output as the row wants it: read by the test, /dev/full (a full disk to every
// writer), or not there at all.
std::function<void(QProcess&)> outputOf(Output output) {
    return [output](QProcess& process) {
        if (output == Output::Refused)
            process.setStandardOutputFile(QStringLiteral("/dev/full"));
        if (output == Output::Closed)
            process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
    };
}
#endif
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
    const int refused = int(Output::Refused);
    const int closed = int(Output::Closed);

    QTest::newRow("menu, output read") << menu << read << 0 << "menu.dat";
    QTest::newRow("menu, output refused") << menu << refused << 8 << "menu.dat";
    QTest::newRow("menu, output closed") << menu << closed << 8 << "menu.dat";
    QTest::newRow("mms, output refused") << mms << refused << 8 << "setup.dat";
    QTest::newRow("smtp, output closed") << smtp << closed << 8 << "smtp.dat";
    QTest::newRow("inspect") << "inspect {card}" << refused << 8 << QString();
    QTest::newRow("models as JSON") << "models --json" << refused << 8 << QString();
    QTest::newRow("operators") << "operators --gprs" << closed << 8 << QString();
    QTest::newRow("cards") << "cards" << refused << 8 << QString();
    QTest::newRow("help") << "help menu" << refused << 8 << QString();
    QTest::newRow("version") << "--version" << closed << 8 << QString();
    QTest::newRow("a usage error keeps its code")
        << "menu --model 4 --out {card} --set beep=loud" << refused << 2 << QString();
    QTest::newRow("an invalid file keeps its code")
        << "inspect {damaged}" << refused << 4 << QString();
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
#ifdef Q_OS_WIN
    QSKIP("needs POSIX descriptor numbers, where open(2) takes the lowest free one, a closed "
          "stream's; on Windows the tool opens its files as handles (CreateFileW), which take no "
          "stream's place");
#endif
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
