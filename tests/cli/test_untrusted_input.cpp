// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/cli_runner.h"
#include "fixtures/non_regular_files.h"
#include "fixtures/system_language.h"
#include "mms/setup_format.h"
#include "records/record_file.h"
#include "smtp/smtp_format.h"

#include <QSettings>

// What the user hands the tool by mistake or on purpose: a profile given as --config, a huge
// or endless settings file, a password that breaks a rule, a Chinese text too long for its
// record. The tool refuses or warns, never destroys a file and never echoes a secret.
class TestUntrustedInput : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Qt Test calls each slot once for every row its _data slot adds, matching the two by name, so
    // a test and its _data slot must be renamed together. configFolderNeverCreated has no _data
    // slot and runs once.
    void foreignConfigLeftAlone_data();
    void foreignConfigLeftAlone();
    void preferencesStoredOnlyAfterAWrite_data();
    void preferencesStoredOnlyAfterAWrite();
    void configFolderNeverCreated();
    void secretsNotEchoed_data();
    void secretsNotEchoed();
    void settingsFileBounded_data();
    void settingsFileBounded();
    void textTooLongForItsRecord_data();
    void textTooLongForItsRecord();
};

namespace {
// Valid as a settings file but not as INI. The refusal is checked by comparing the workspace
// before and after, so a tool that rewrote this file in its own format would be caught.
const QByteArray kProfile("{\n  \"model\": 4,\n  \"beep\": \"off\"\n}\n");

// Turns a command line written as one string into arguments. The line is split before {card} is
// replaced, so a card path with blanks in it stays one argument. The placeholder may also be part
// of an argument, as in {card}/gone. No other value in the line may contain a blank.
QStringList withCard(const CliWorkspace& workspace, const QString& line) {
    QStringList arguments = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    arguments.replaceInStrings(QStringLiteral("{card}"), workspace.card());
    return arguments;
}

// Starts without a blank, so a line that appends it must end in one. It already sets
// sender-password to a value that is accepted, which matters to the rows that set that key again.
const QString kSmtpSettings =
    QStringLiteral("--set server=smtp.example.org --set port=25 --set sender=cam@example.org "
                   "--set sender-password=pw1234 --set recipient=me@example.org");
} // namespace

// --config naming a JSON profile (meant for --settings) is refused by every command, before
// anything is written, and the profile keeps its bytes.
void TestUntrustedInput::foreignConfigLeftAlone_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("menu") << QStringLiteral("menu --model 4 --out {card}");
    // The e-mail address is needed to make this a command that could write: without one, mms is
    // refused with exit 1, as the "check refused" row below shows, and never because of --config
    // alone.
    QTest::newRow("mms") << QStringLiteral("mms --model 4 --out {card} --set email=a@b.cd");
    QTest::newRow("smtp") << QStringLiteral("smtp --model 4 --out {card} ") + kSmtpSettings;
    // The listings have no {card}, so withCard passes them on unchanged. They write no file, yet
    // must refuse the foreign store too.
    QTest::newRow("operators") << QStringLiteral("operators --mms");
    QTest::newRow("models") << QStringLiteral("models");
    QTest::newRow("inspect") << QStringLiteral("inspect {card}");
}

void TestUntrustedInput::foreignConfigLeftAlone() {
    QFETCH(QString, line);
    CliWorkspace workspace;
    workspace.writeFile(QStringLiteral("profile.json"), kProfile);
    const auto before = workspace.snapshot();
    const CliResult result =
        workspace.run(withCard(workspace, line) << QStringLiteral("--config")
                                                << workspace.path(QStringLiteral("profile.json")));
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(QStringLiteral("not a preferences (INI) file")),
             qPrintable(result.err));
    QCOMPARE(workspace.snapshot(), before);
}

// The start sequence stores a first run's preferences, but the command line does so only once
// its file is written: a refused or failed command and a listing leave no store behind.
void TestUntrustedInput::preferencesStoredOnlyAfterAWrite_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("exitCode");
    // Kept apart from the exit code because one does not follow from the other: "menu written" and
    // "operators" both exit with 0, but only the first leaves a store.
    QTest::addColumn<bool>("stored");
    QTest::newRow("menu written") << QStringLiteral("menu --model 4 --out {card}") << 0 << true;
    QTest::newRow("usage error") << QStringLiteral("menu --model 4 --out {card} --set beep=loud")
                                 << 2 << false;
    // Here the arguments are well formed and the mms check itself refuses, hence exit 1 and not
    // the 2 of a usage error.
    QTest::newRow("check refused") << QStringLiteral("mms --model 4 --out {card}") << 1 << false;
    // The folder "gone" is never made inside the card, so the command gets past its arguments and
    // fails on the folder, with exit 3.
    QTest::newRow("card missing") << QStringLiteral("menu --model 4 --out {card}/gone") << 3
                                  << false;
    QTest::newRow("operators") << QStringLiteral("operators --gprs") << 0 << false;
}

void TestUntrustedInput::preferencesStoredOnlyAfterAWrite() {
    QFETCH(QString, line);
    QFETCH(int, exitCode);
    QFETCH(bool, stored);
    // A new workspace for each row makes every run a first run. With a shared one, the store left
    // by "menu written" would make the later rows fail.
    CliWorkspace workspace;
    const CliResult result = workspace.run(withCard(workspace, line)
                                           << QStringLiteral("--config") << workspace.config());
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(QFile::exists(workspace.config()), stored);
    if (stored) {
        QSettings settings(workspace.config(), QSettings::IniFormat);
        // A missing key would read as 0, so the expected 1 also shows that the key was really
        // stored.
        QCOMPARE(settings.value(QStringLiteral("Vell Tarn/model")).toInt(), 1);
        QCOMPARE(settings.value(QStringLiteral("Vell Tarn/TvMode")).toInt(), 0);
        QVERIFY(settings.contains(QStringLiteral("Vell Tarn/Company")));
        // The language a first run stores is its system's: English for the run's locale "C".
        if (!startsAsSystemOf(QStringLiteral("C")))
            QSKIP(kSystemLanguageIsFixed);
        // The skip above returns from the function, so the language is compared only where a run
        // can start in the given locale. The other keys have been checked by then in either case.
        QCOMPARE(settings.value(QStringLiteral("Vell Tarn/language")).toInt(), 2);
    }
}

// Preferences that have no folder to go into must not fail the command: the camera file is still
// written and the exit code stays 0.
void TestUntrustedInput::configFolderNeverCreated() {
    CliWorkspace workspace;
    const QString config = workspace.path(QStringLiteral("no/such/folder/prefs.ini"));
    const CliResult result = workspace.run(withCard(workspace, QStringLiteral("menu --model 4 "
                                                                              "--out {card}"))
                                           << QStringLiteral("--config") << config);
    QCOMPARE(result.exitCode, 0);
    // Looking at the topmost folder is enough, since no/such/folder cannot exist without it.
    QVERIFY(!QFileInfo::exists(workspace.path(QStringLiteral("no"))));
}

// A password that breaks its field's rule is named by its key and the rule, never repeated:
// stderr ends up in logs and on shared screens.
void TestUntrustedInput::secretsNotEchoed_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("fromSettingsFile");
    // Ends in a --set with no value, which secretsNotEchoed takes off again before it adds the
    // secret.
    const QString mmsManual =
        QStringLiteral("mms --model 4 --out {card} --set mode=manual --set email=a@b.cd --set ");
    const QString smtpManual =
        QStringLiteral("smtp --model 4 --out {card} --set mode=manual ") + kSmtpSettings;
    // Three keys from two sources give six rows, because a value from a settings file and one from
    // --set must both be kept out of the messages.
    for (const bool fromFile : {false, true}) {
        const char* source = fromFile ? "--settings" : "--set";
        QTest::addRow("MMS password, %s", source) << mmsManual << "password" << fromFile;
        QTest::addRow("GPRS password, %s", source) << smtpManual << "gprs-password" << fromFile;
        // The line already sets this key to an accepted value, and the secret comes as a second
        // one. Exit 2 is expected from both sources, so a valid --set value must not hide a bad
        // one in the settings file.
        QTest::addRow("sender password, %s", source) << smtpManual << "sender-password" << fromFile;
    }
}

void TestUntrustedInput::secretsNotEchoed() {
    QFETCH(QString, line);
    QFETCH(QString, key);
    QFETCH(bool, fromSettingsFile);
    CliWorkspace workspace;
    // 9 + 60 = 69 characters, too long for each of the three fields. The checks below look for the
    // first nine only, so a message that repeats the value cut short is still caught.
    const QString secret = QStringLiteral("TopSecret") + QString(60, QLatin1Char('x'));
    QStringList arguments = withCard(workspace, line);
    // Left in place, the dangling --set would take the next argument, --settings or another --set,
    // as its value, and the run would fail for the wrong reason.
    if (arguments.last() == QLatin1String("--set"))
        arguments.removeLast();
    if (fromSettingsFile) {
        // The key and the secret go into the JSON unescaped, which works because neither contains
        // a quote or a backslash.
        workspace.writeFile(QStringLiteral("settings.json"),
                            QStringLiteral("{\"%1\": \"%2\"}").arg(key, secret).toUtf8());
        arguments << QStringLiteral("--settings")
                  << workspace.path(QStringLiteral("settings.json"));
    } else {
        arguments << QStringLiteral("--set") << key + QLatin1Char('=') + secret;
    }
    const CliResult result = workspace.run(arguments);
    QCOMPARE(result.exitCode, 2);
    // The user must still learn which value was refused, so silence does not pass either.
    QVERIFY2(result.err.contains(key), qPrintable(result.err));
    QVERIFY2(!result.err.contains(QStringLiteral("TopSecret")), qPrintable(result.err));
    QVERIFY(!result.out.contains(QStringLiteral("TopSecret")));
}

// A settings file is read only when it is a regular file of a sensible size.
void TestUntrustedInput::settingsFileBounded_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("huge file") << "huge"
                               << "a settings file has at most";
    QTest::newRow("device") << "device"
                            << "not a regular file";
    QTest::newRow("pipe") << "pipe"
                          << "not a regular file";
    QTest::newRow("folder") << "folder"
                            << "not a regular file";
}

void TestUntrustedInput::settingsFileBounded() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    CliWorkspace workspace;
    // Declared out here so that the pipe object lives until the function ends. Inside its branch
    // it would be destroyed before the tool is run on its path.
    std::optional<PipeWithoutWriter> pipe;
    QString path;
    if (kind == QLatin1String("huge")) {
        path = workspace.path(QStringLiteral("huge.json"));
        // Closed at the end of this branch, before the tool looks at it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(64 * 1024 * 1024)); // sparse: takes no room on the disk
    } else if (kind == QLatin1String("device")) {
        path = deviceFile();
    } else if (kind == QLatin1String("pipe")) {
        // Opening a pipe for reading normally blocks until a writer comes, and none does here: the
        // tool must find out what the path is without waiting on it.
        pipe.emplace(workspace.root(), QStringLiteral("pipe.json"));
        QVERIFY(pipe->isCreated());
        path = pipe->path();
    } else if (kind == QLatin1String("folder")) {
        path = workspace.card();
    }
    // Taken after the huge file or the pipe is made, so that these count as part of the state that
    // must not change.
    const auto before = workspace.snapshot();
    const CliResult result =
        workspace.run(withCard(workspace, QStringLiteral("menu --model 4 --out {card}"))
                      << QStringLiteral("--settings") << path);
    // Checked first, because the exit code of a crashed process means nothing.
    QVERIFY(!result.crashed);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(reason), qPrintable(result.err));
    QCOMPARE(workspace.snapshot(), before);
}

// On a Chinese system texts are written in GBK, two bytes a Chinese character: a text within
// its field's character limit can overflow its record, whose bytes 57..59 hold the character
// count and CR LF. The tool refuses what the window refuses, naming the key, and writes nothing;
// a text one byte shorter is written whole.
void TestUntrustedInput::textTooLongForItsRecord_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("refusal"); // empty: written whole

    const QString mms = QStringLiteral("mms --model 3 --out {card} --set mode=manual "
                                       "--set url=http://m.example --set apn=mms "
                                       "--set gateway=10.0.0.1 --set port=80 --set phone=12345678");
    const QString smtp =
        QStringLiteral("smtp --model 4 --out {card} --set mode=manual ") + kSmtpSettings;
    const QString gbk = QStringLiteral("zh_CN.UTF-8");
    const QString ibm437 = QStringLiteral("C");
    const QString setup = QStringLiteral("setup.dat");
    const QString smtpFile = QStringLiteral("smtp.dat");
    // One character, two bytes in GBK, so the byte lengths below are twice the repeat count.
    const QString zhong(QChar(0x4e2d));
    const QString accountTooLong =
        QStringLiteral("account: \"Account\" is too long for the camera to store. Please "
                       "shorten it.");

    // 50 characters are 50 bytes in IBM437, so a text at the field's limit fits its record when
    // each character takes one byte.
    QTest::newRow("mms IBM437: URL at the field's limit")
        << mms << ibm437 << QStringLiteral("url") << QString(50, QLatin1Char('u')) << setup
        << int(SetupText::Url) << QString();
    // 28 × 2 = 56 bytes, the longest text that is accepted.
    QTest::newRow("mms GBK: Account of 56 bytes")
        << mms << gbk << QStringLiteral("account") << zhong.repeated(28) << setup
        << int(SetupText::Account) << QString();
    // 28 × 2 + 1 = 57 bytes, the shortest text that is refused. The single-byte letter is what
    // makes an odd length possible.
    QTest::newRow("mms GBK: Account of 57 bytes")
        << mms << gbk << QStringLiteral("account") << zhong.repeated(28) + QLatin1Char('a') << setup
        << int(SetupText::Account) << accountTooLong;
    // 29 × 2 = 58 bytes in 29 characters, far fewer than the 50 characters accepted for the URL:
    // bytes decide here, not characters.
    QTest::newRow("mms GBK: Account of 58 bytes")
        << mms << gbk << QStringLiteral("account") << zhong.repeated(29) << setup
        << int(SetupText::Account) << accountTooLong;
    QTest::newRow("smtp GBK: APN of 56 bytes")
        << smtp << gbk << QStringLiteral("apn") << zhong.repeated(28) << smtpFile
        << int(SmtpText::Apn) << QString();
    // 30 × 2 = 60 bytes, as long as the whole record with its count and line end.
    QTest::newRow("smtp GBK: APN of 60 bytes")
        << smtp << gbk << QStringLiteral("apn") << zhong.repeated(30) << smtpFile
        << int(SmtpText::Apn)
        << QStringLiteral("apn: \"APN\" is too long for the camera to store. Please "
                          "shorten it.");
}

void TestUntrustedInput::textTooLongForItsRecord() {
    QFETCH(QString, line);
    QFETCH(QString, locale);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, fileName);
    QFETCH(int, record);
    QFETCH(QString, refusal);
    if (!startsAsSystemOf(locale))
        QSKIP(kSystemLanguageIsFixed);
    CliWorkspace workspace;
    const auto before = workspace.snapshot();
    const CliResult result = workspace.run(
        withCard(workspace, line) << QStringLiteral("--set") << key + QLatin1Char('=') + text,
        locale);
    QVERIFY(!result.crashed);
    if (!refusal.isEmpty()) {
        // Refused by the check that also refuses incomplete settings, so the exit code is 1, not
        // the 2 of a usage error.
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.err.trimmed(), refusal);
        QCOMPARE(workspace.snapshot(), before);
        return;
    }
    QCOMPARE(result.exitCode, 0);
    // Exit 0 alone would not do: a text written with a warning must fail this test as well.
    QVERIFY2(!result.err.contains(QStringLiteral("warning")), qPrintable(result.err));
    // The record holds bytes in the code page of the run's locale and must be decoded with the
    // same one. The rows use two locales, so whatever is not "C" is the Chinese one.
    const QByteArray codePage = locale == QLatin1String("C") ? "IBM437" : "GBK";
    const auto decoded =
        readStoredRecords(workspace.readFile(QStringLiteral("card/") + fileName), nullptr);
    QVERIFY(decoded);
    // Comparing the whole text catches one that was cut short or had a character split between its
    // two bytes.
    QCOMPARE(recordText(decoded->records.at(record), codePage), text);
}

// Starts the tests without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestUntrustedInput)
#include "test_untrusted_input.moc"
