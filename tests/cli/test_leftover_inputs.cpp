// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/cli_runner.h"

// Inputs that once went astray: a password repeated in a refusal or shown by inspect, a number
// rounded on its way from a settings file, two spellings of one key, and a preference file
// whose name is no valid text.
class TestLeftoverInputs : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Qt Test pairs a slot with its _data slot by name and runs the test once for each row, so the
    // two must be renamed together.
    void refusalNeverRepeatsASecret_data();
    void refusalNeverRepeatsASecret();
    void inspectMasksTheWirelessPassword_data();
    void inspectMasksTheWirelessPassword();
    void settingsNumbersKeepTheirDigits_data();
    void settingsNumbersKeepTheirDigits();
    void keyGivenTwiceIsRefused_data();
    void keyGivenTwiceIsRefused();
    void configNameThatIsNoText();
};

namespace {
// None of the rows' keys and options contains this word, so finding it in a message means that the
// value itself was repeated.
const QString kSecret = QStringLiteral("TopSecret");
// The A270, the one model with a wireless password.
const QString kWirelessModel = QStringLiteral("14");

// Splits before {card} is replaced, so a card path with a blank in it stays one argument. A value
// written into the line itself must hold no blank. The workspace's own preference file goes last,
// which keeps the run off the user's settings.
QStringList words(const CliWorkspace& workspace, const QString& line) {
    QStringList arguments = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    arguments.replaceInStrings(QStringLiteral("{card}"), workspace.card());
    arguments << QStringLiteral("--config") << workspace.config();
    return arguments;
}
} // namespace

// Two kinds of mistake: a value refused for its form, where the message has to name the key, and a
// value cut off from its key by a missing "=", where the message has to show the expected
// KEY=VALUE form.
void TestLeftoverInputs::refusalNeverRepeatsASecret_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("named");
    QTest::newRow("wireless code of five digits")
        << "menu --model 14 --out {card} --set wireless-password=12345"
        << "12345"
        << "wireless-password";
    QTest::newRow("wireless code with a letter")
        << "menu --model 14 --out {card} --set wireless-password=12a4"
        << "12a4"
        << "wireless-password";
    // The line is split at blanks, so "--set sender-password TopSecret" becomes three arguments
    // and the password stands as a word of its own, with no key attached to mark it as secret.
    for (const char* key : {"sender-password", "gprs-password"}) {
        QTest::addRow("%s without its =", key)
            << QStringLiteral("smtp --model 4 --out {card} --set mode=manual --set %1 %2")
                   .arg(QLatin1String(key), kSecret)
            << kSecret << "KEY=VALUE";
    }
    QTest::newRow("MMS password without its =")
        << QStringLiteral("mms --model 4 --out {card} --set mode=manual --set password %1")
               .arg(kSecret)
        << kSecret << "KEY=VALUE";
    // Four digits, as in the code the inspect test sets successfully, so the missing "=" is what
    // gets refused here.
    QTest::newRow("wireless code without its =")
        << "menu --model 14 --out {card} --set wireless-password 4321"
        << "4321"
        << "KEY=VALUE";
}

void TestLeftoverInputs::refusalNeverRepeatsASecret() {
    QFETCH(QString, line);
    QFETCH(QString, secret);
    QFETCH(QString, named);
    const CliWorkspace workspace;
    const CliResult result = workspace.run(words(workspace, line));
    QCOMPARE(result.exitCode, 2);
    // Shows that the run was refused for the row's own mistake. An unrelated error would leave the
    // secret out as well and prove nothing.
    QVERIFY2(result.err.contains(named), qPrintable(result.err));
    QVERIFY2(!result.err.contains(secret), qPrintable(result.err));
    QVERIFY(!result.out.contains(secret));
    // A refused command leaves the card folder without files.
    QCOMPARE(QDir(workspace.card()).entryList(QDir::Files), QStringList());
}

void TestLeftoverInputs::inspectMasksTheWirelessPassword_data() {
    QTest::addColumn<bool>("json");
    QTest::addColumn<bool>("showSecrets");
    for (const bool json : {false, true}) {
        for (const bool show : {false, true})
            QTest::addRow("%s, %s", json ? "--json" : "text", show ? "shown" : "masked")
                << json << show;
    }
}

// Writes a menu file holding the code 8642, then reads it back with inspect. The first run must
// succeed, or there would be no file to inspect.
void TestLeftoverInputs::inspectMasksTheWirelessPassword() {
    QFETCH(bool, json);
    QFETCH(bool, showSecrets);
    const CliWorkspace workspace;
    QCOMPARE(workspace
                 .run(words(workspace, QStringLiteral("menu --model 14 --out {card} --set "
                                                      "wireless-password=8642")))
                 .exitCode,
             0);
    QStringList arguments =
        words(workspace, QStringLiteral("inspect {card}/menu.dat --model ") + kWirelessModel);
    if (json)
        arguments << QStringLiteral("--json");
    if (showSecrets)
        arguments << QStringLiteral("--show-secrets");
    const CliResult result = workspace.run(arguments);
    QCOMPARE(result.exitCode, 0);
    // The key has to be listed in all four rows: masking hides the value, not the fact that a
    // password is set.
    QVERIFY2(result.out.contains(QStringLiteral("wireless-password")), qPrintable(result.out));
    // The digits appear exactly when --show-secrets is given, and the mask exactly when it is not.
    // Checking both catches output that drops the value without a mask, or prints it beside one.
    QCOMPARE(result.out.contains(QStringLiteral("8642")), showSecrets);
    QCOMPARE(result.out.contains(QStringLiteral("********")), !showSecrets);
}

void TestLeftoverInputs::settingsNumbersKeepTheirDigits_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("phone");
    // Past 2^53 a double holds only every second whole number.
    QTest::newRow("2^53 + 1") << "9007199254740993" << 0 << "9007199254740993";
    // Read through a double, the row above would come out as this number, 9007199254740992, so the
    // two rows together show that neighbours stay apart.
    QTest::newRow("2^53") << "9007199254740992" << 0 << "9007199254740992";
    QTest::newRow("twelve digits") << "491701234567" << 0 << "491701234567";
    QTest::newRow("a whole number with a zero fraction") << "12345.0" << 0 << "12345";
    QTest::newRow("a fraction") << "12345.5" << 2 << "";
    // Near 12345 neighbouring doubles lie about 2e-12 apart, so this parses to exactly 12345.
    // Refusing it takes a look at the digits as written, not at the parsed number.
    QTest::newRow("a fraction a double loses") << "12345.0000000000000001" << 2 << "";
    // The value is whole, 100000, but the exponent form is refused all the same.
    QTest::newRow("an exponent") << "1e5" << 2 << "";
}

void TestLeftoverInputs::settingsNumbersKeepTheirDigits() {
    QFETCH(QString, written);
    QFETCH(int, exitCode);
    QFETCH(QString, phone);
    const CliWorkspace workspace;
    // The number is pasted into the JSON as text, so the tool gets the row's exact digits, with
    // nothing rounded or reformatted by the test.
    workspace.writeFile(QStringLiteral("settings.json"),
                        QStringLiteral("{\"country\": \"Deutschland\", \"operator\": \"Vodafone\", "
                                       "\"phone-type\": \"international\", \"phone\": %1}")
                            .arg(written)
                            .toUtf8());
    const CliResult result =
        workspace.run(words(workspace, QStringLiteral("mms --model 4 --out {card} --settings ") +
                                           workspace.path(QStringLiteral("settings.json"))));
    QVERIFY2(result.exitCode == exitCode, qPrintable(result.err));
    if (exitCode != 0) {
        QVERIFY2(result.err.contains(QStringLiteral("\"phone\"")), qPrintable(result.err));
        return;
    }
    // Reads the number back from the written setup.dat, so the comparison covers the whole way
    // from settings file to card. It is compared as text, since a numeric comparison could hide a
    // rounding.
    const CliResult inspected = workspace.run(
        words(workspace, QStringLiteral("inspect {card}/setup.dat --json --model 4")));
    QCOMPARE(inspectedValue(inspectObject(inspected), QStringLiteral("phone")), phone);
}

void TestLeftoverInputs::keyGivenTwiceIsRefused_data() {
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("two cases") << R"({"mode": "video", "MODE": "camera"})"
                               << "mode"
                               << "MODE";
    QTest::newRow("two cases, the other order") << R"({"Beep": "on", "beep": "off"})"
                                                << "Beep"
                                                << "beep";
    // Both names are alike here, so a single mention in the message satisfies both checks.
    QTest::newRow("the same spelling twice") << R"({"pictures": 2, "pictures": 3})"
                                             << "pictures"
                                             << "pictures";
    QTest::newRow("blanks around one of them") << R"({"interval": 5, " interval ": 6})"
                                               << "interval"
                                               << " interval ";
    QTest::newRow("an escaped spelling") << R"({"mode": "video", "\u004dode": "camera"})"
                                         << "mode"
                                         << "Mode";
}

void TestLeftoverInputs::keyGivenTwiceIsRefused() {
    QFETCH(QString, json);
    QFETCH(QString, first);
    QFETCH(QString, second);
    const CliWorkspace workspace;
    // Written as text because a QJsonObject holds a key once and could not carry the repeated one.
    workspace.writeFile(QStringLiteral("settings.json"), json.toUtf8());
    const CliResult result =
        workspace.run(words(workspace, QStringLiteral("menu --model 4 --out {card} --settings ") +
                                           workspace.path(QStringLiteral("settings.json"))));
    QCOMPARE(result.exitCode, 2);
    // The search is case-sensitive and includes the quotes, so "mode" is not found in "MODE", nor
    // " interval " in "interval".
    QVERIFY2(result.err.contains(QLatin1Char('"') + first + QLatin1Char('"')),
             qPrintable(result.err));
    QVERIFY2(result.err.contains(QLatin1Char('"') + second + QLatin1Char('"')),
             qPrintable(result.err));
    QCOMPARE(QDir(workspace.card()).entryList(QDir::Files), QStringList());
}

// A preference file named in Latin-1 on a UTF-8 system: Qt's preference store takes names as
// text, so no file of another name may be written in its place. The name is made by the shell,
// since a Qt process argument is always text.
void TestLeftoverInputs::configNameThatIsNoText() {
#ifdef Q_OS_WIN
    QSKIP("needs /bin/sh to pass a name in raw bytes; Windows has no POSIX shell, and its file "
          "names are UTF-16 text");
#endif
    const CliWorkspace workspace;
    // The shell's printf turns \374 into the single byte 0xFC, which is u-umlaut in Latin-1 but
    // not valid UTF-8.
    const QString script = QStringLiteral("\"$2\" menu --model 4 --out \"$1/card\" "
                                          "--config \"$1/home/$(printf 'Vorgaben-\\374.ini')\"");
    QProcess shell;
    shell.setProcessEnvironment(workspace.environment(QStringLiteral("C.UTF-8")));
    // After -c and the script, the next word becomes $0, so "sh" fills that place, the workspace
    // root is $1 and the tool is $2.
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, QStringLiteral("sh"),
                                            workspace.root(), QStringLiteral(VELLTARN_CLI_PATH)});
    QVERIFY(shell.waitForFinished(60000));
    const QString errors = QString::fromUtf8(shell.readAllStandardError());
    // The tool is the script's last command, so the shell ends with the tool's exit code.
    QCOMPARE(shell.exitCode(), 2);
    QVERIFY2(errors.contains(QStringLiteral("--config")), qPrintable(errors));
    // The folder must list nothing at all, since a file under a replacement name would be as wrong
    // as one under the given name.
    QCOMPARE(QDir(workspace.path(QStringLiteral("home")))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
    QCOMPARE(QDir(workspace.card()).entryList(QDir::Files), QStringList());
}

QTEST_GUILESS_MAIN(TestLeftoverInputs)
#include "test_leftover_inputs.moc"
