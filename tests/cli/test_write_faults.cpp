// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/cli_runner.h"
#include "fixtures/write_faults.h"

// A card that stops taking data (full, or failing part way) must never be reported as written:
// the tool exits 3 with the reason, prints no "wrote", and every file on the card, the old
// camera file and an old scratch file included, stays byte for byte.
class TestWriteFaults : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Qt Test pairs slots by name: it calls the one ending in _data first, then runs its partner
    // once for each row added.
    void failingDevice_data();
    void failingDevice();
    void fullCard_data();
    void fullCard();
    void folderNamedInAnotherEncoding();
};

namespace {
QStringList writeArguments(const QString& command, const QString& folder) {
    QStringList arguments{command, QStringLiteral("--model"), QStringLiteral("4"),
                          QStringLiteral("--out"), folder};
    arguments << minimalWriteSettings(command);
    return arguments;
}

// The last branch also takes unknown commands, so a command added to addCommandRows needs a branch
// here unless it writes smtp.dat.
QString fileOf(const QString& command) {
    if (command == QLatin1String("menu"))
        return QStringLiteral("menu.dat");
    return command == QLatin1String("mms") ? QStringLiteral("setup.dat")
                                           : QStringLiteral("smtp.dat");
}

// Three commands, each with and without an old file, give 6 rows; the two fault sizes double that
// to 12.
void addCommandRows(bool withFaultSizes) {
    for (const char* command : {"menu", "mms", "smtp"}) {
        for (const bool withOldFile : {true, false}) {
            const char* old = withOldFile ? "old file" : "empty card";
            // These rows still carry a 0 because Qt Test expects a value for each declared column;
            // fullCard does not fetch it.
            if (!withFaultSizes) {
                QTest::addRow("%s, %s", command, old)
                    << QString::fromLatin1(command) << withOldFile << 0;
                continue;
            }
            // 0 stops the write at its first byte, 30 lets it begin and fail part way, which needs
            // a new file longer than 30 bytes.
            for (const int taken : {0, 30}) {
                QTest::addRow("%s, %s, %d bytes taken", command, old, taken)
                    << QString::fromLatin1(command) << withOldFile << taken;
            }
        }
    }
}

// A failed check returns from this helper only, so the calling test still goes on to its own
// comparison of the files.
void verifyRefused(const CliResult& result, const QString& path, const QString& reason) {
    // Checked first because the exit code of a crashed process means nothing.
    QVERIFY(!result.crashed);
    QCOMPARE(result.exitCode, 3);
    QVERIFY2(!result.out.contains(QStringLiteral("wrote")), qPrintable(result.out));
    QVERIFY2(result.err.contains(path), qPrintable(result.err));
    QVERIFY2(result.err.contains(reason), qPrintable(result.err));
}
} // namespace

void TestWriteFaults::failingDevice_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("withOldFile");
    QTest::addColumn<int>("bytesTaken");
    addCommandRows(true);
}

void TestWriteFaults::failingDevice() {
    QFETCH(QString, command);
    QFETCH(bool, withOldFile);
    QFETCH(int, bytesTaken);
    if (!FileSizeLimit::isAvailable())
        QSKIP(kNoFileSizeLimit);
    const CliWorkspace workspace;
    const QString file = fileOf(command);
    if (withOldFile) {
        workspace.writeFile(QStringLiteral("card/") + file, QByteArray(700, 'o'));
        workspace.writeFile(QStringLiteral("card/mms.dat"), QByteArray(60, 's'));
    }
    // Taken after the old files are in place and before the run, so that they belong to what must
    // stay the same.
    const auto before = workspace.snapshot();
    const CliResult result =
        workspace.run(writeArguments(command, workspace.card()), QStringLiteral("C"),
                      [bytesTaken](QProcess& process) { limitChildFileSize(process, bytesTaken); });
    // The message is searched for the path in native form, which on Windows means backslashes.
    verifyRefused(result, QDir::toNativeSeparators(QDir(workspace.card()).filePath(file)),
                  QStringLiteral("does not allow a file of this size"));
    QCOMPARE(workspace.snapshot(), before);
}

void TestWriteFaults::fullCard_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("withOldFile");
    QTest::addColumn<int>("bytesTaken");
    addCommandRows(false);
}

void TestWriteFaults::fullCard() {
    QFETCH(QString, command);
    QFETCH(bool, withOldFile);
    const FullCard card;
    if (!card.isAvailable())
        QSKIP(FullCard::kUnavailable);
    const CliWorkspace workspace;
    const QString path = QDir::toNativeSeparators(QDir(card.folder()).filePath(fileOf(command)));
    QByteArray old;
    if (withOldFile) {
        // A valid file from an earlier run, which must survive the failed write.
        QVERIFY(workspace.run(writeArguments(command, card.folder())).exitCode == 0);
        QFile oldFile(path);
        QVERIFY(oldFile.open(QIODevice::ReadOnly));
        old = oldFile.readAll();
    }
    // The card is filled after the earlier run, which needs room for its own file.
    QVERIFY(card.fill());
    // Hidden files are listed too, so a scratch file left behind shows up as an extra name.
    const QStringList before = QDir(card.folder()).entryList(QDir::Files | QDir::Hidden);
    // The added language setting asks for other content than the first run did, so the byte
    // comparison can tell a kept file from a replaced one.
    QStringList changed = writeArguments(command, card.folder());
    changed << QStringLiteral("--language") << QStringLiteral("3");
    verifyRefused(workspace.run(changed), path, QStringLiteral("the card is full"));
    QCOMPARE(QDir(card.folder()).entryList(QDir::Files | QDir::Hidden), before);
    if (withOldFile) {
        QFile oldFile(path);
        QVERIFY(oldFile.open(QIODevice::ReadOnly));
        QCOMPARE(oldFile.readAll(), old);
    }
}

// A folder named in Latin-1 on a UTF-8 system: the tool writes into that very folder. The name
// is made by the shell, since a Qt process argument is always text.
void TestWriteFaults::folderNamedInAnotherEncoding() {
#ifdef Q_OS_WIN
    QSKIP("needs /bin/sh to make a folder name in raw bytes; Windows has no POSIX shell, and its "
          "file names are UTF-16 text, never bytes in another encoding");
#endif
    const CliWorkspace workspace;
    // In the script $1 is the workspace root, $2 the tool and $3 the config. Octal 374 is the
    // single byte 0xFC, a u with umlaut in Latin-1. The steps from mkdir on are joined by &&, so
    // the first that fails ends the script with its exit code.
    const QString script =
        QStringLiteral("folder=\"$1/$(printf 'Karte-\\374')\"; mkdir \"$folder\" && "
                       "\"$2\" menu --model 4 --out \"$folder\" --config \"$3\" && "
                       "test -f \"$folder/menu.dat\" && \"$2\" inspect \"$folder\"");
    QProcess shell;
    // In a UTF-8 locale a lone 0xFC is not a valid character, so a tool that decoded the name
    // would end up with U+FFFD in its place.
    shell.setProcessEnvironment(workspace.environment(QStringLiteral("C.UTF-8")));
    // The word after the script becomes $0, which makes the workspace root $1.
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), script, QStringLiteral("sh"), workspace.root(),
                 QStringLiteral(VELLTARN_CLI_PATH), workspace.config()});
    QVERIFY(shell.waitForFinished(60000));
    const QString errors = QString::fromUtf8(shell.readAllStandardError());
    QVERIFY2(shell.exitCode() == 0, qPrintable(errors));
    QVERIFY2(QString::fromUtf8(shell.readAllStandardOutput()).contains(QStringLiteral("valid")),
             qPrintable(errors));
    // Nothing was written under the decoded, different name.
    QVERIFY(!QFileInfo::exists(workspace.path(QStringLiteral("Karte-\uFFFD"))));
    // The shell pattern matches the raw byte that a Qt path could not spell. The star stays
    // outside the quotes, or it would not expand.
    QProcess::execute(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("rm -r \"$1\"/Karte-*"),
                       QStringLiteral("sh"), workspace.root()});
}

QTEST_GUILESS_MAIN(TestWriteFaults)
#include "test_write_faults.moc"
