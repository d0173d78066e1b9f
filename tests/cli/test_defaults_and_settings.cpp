// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/cli_runner.h"
#include "fixtures/system_language.h"

#include <QRegularExpression>
#include <QSettings>

// Where the language and display mode of a file come from when the command line does not give
// them, and in which order --settings and --set take effect.
class TestDefaultsAndSettings : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // QtTest pairs each test with the slot of the same name plus _data: that one runs first and
    // fills a table, then the test runs once for each row. A renamed test whose _data slot keeps
    // the old name loses its rows, and QFETCH then finds no data.
    void storedPreferences_data();
    void storedPreferences();
    void userStoreFolder_data();
    void userStoreFolder();
    void settingsThenSet_data();
    void settingsThenSet();
    void wirelessPasswordSetting_data();
    void wirelessPasswordSetting();
    void profileContext_data();
    void profileContext();
    void modelNames_data();
    void modelNames();
};

namespace {
using Stored = QMap<QString, QVariant>;

// Writes a menu.dat for model 4 into the workspace's card and returns its bytes. The QtTest check
// macros leave a function with a bare return, so they cannot stand in one that returns a value; a
// failed run is therefore printed as a warning here, and the caller's checks on the bytes have to
// catch it.
QByteArray menuFrom(const CliWorkspace& workspace, const QStringList& extra) {
    const CliResult result =
        workspace.run(QStringList{QStringLiteral("menu"), QStringLiteral("--model"),
                                  QStringLiteral("4"), QStringLiteral("--out"), workspace.card()} +
                      extra);
    if (result.exitCode != 0)
        qWarning() << result.err;
    return workspace.readFile(QStringLiteral("card/menu.dat"));
}
} // namespace

void TestDefaultsAndSettings::storedPreferences_data() {
    QTest::addColumn<Stored>("stored"); // empty: no store file at all
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("languageByte");
    QTest::addColumn<int>("tvModeByte");

    // The C locale stands for an English system: without a stored language the file then gets
    // language 2, and the German locale below gives 3.
    const QString english = QStringLiteral("C");
    // The rows are built before any workspace exists, so they carry placeholders in braces; the
    // test puts the real paths in.
    const QStringList useStore{QStringLiteral("--config"), QStringLiteral("{config}")};
    QTest::newRow("first run, English system") << Stored() << english << useStore << 2 << 0;
    QTest::newRow("first run, Liechtenstein German system")
        << Stored() << QStringLiteral("de_LI.UTF-8") << useStore << 3 << 0;
    QTest::newRow("stored German, display mode 5")
        << Stored{{"language", 3}, {"TvMode", 5}} << english << useStore << 3 << 5;
    QTest::newRow("stored Chinese on an English system")
        << Stored{{"language", 1}, {"TvMode", 0}} << english << useStore << 1 << 0;
    // 99 is no language the tool takes, so the file gets 2, as on a first run on this system.
    QTest::newRow("stored language outside the list")
        << Stored{{"language", 99}, {"TvMode", 0}} << english << useStore << 2 << 0;
    // 0x1234 does not fit the single byte at offset 30: its low byte 0x34 (52) is written and the
    // 0x12 is dropped. The run still succeeds, while a profile's value beyond one byte is refused
    // (see profileContext_data).
    QTest::newRow("display mode keeps its low byte")
        << Stored{{"language", 2}, {"TvMode", 0x1234}} << english << useStore << 2 << 0x34;
    // The options' 12 and 7 differ from the stored 3 and 5, so the bytes show which source was
    // used.
    QTest::newRow("options win over the store")
        << Stored{{"language", 3}, {"TvMode", 5}} << english
        << useStore + QStringList{QStringLiteral("--language"), QStringLiteral("12"),
                                  QStringLiteral("--tv-mode"), QStringLiteral("7")}
        << 12 << 7;
    // The language still follows the system (3 here, 2 in the next row), but the display mode
    // becomes 1, where a first run whose store can be created gives 0.
    QTest::newRow("store that cannot be created")
        << Stored() << QStringLiteral("de_LI.UTF-8")
        << QStringList{QStringLiteral("--config"), QStringLiteral("{unusable}")} << 3 << 1;
    QTest::newRow("store that cannot be created, English system")
        << Stored() << english
        << QStringList{QStringLiteral("--config"), QStringLiteral("{unusable}")} << 2 << 1;
}

void TestDefaultsAndSettings::storedPreferences() {
    // The alias Stored is needed here: a bare QMap<QString, QVariant> has a comma outside
    // parentheses, which the macro would read as the start of another argument.
    QFETCH(Stored, stored);
    QFETCH(QString, locale);
    QFETCH(QStringList, options);
    QFETCH(int, languageByte);
    QFETCH(int, tvModeByte);
    // QSKIP leaves the current row and not the whole test, so rows with another locale still get
    // their turn.
    if (!startsAsSystemOf(locale))
        QSKIP(kSystemLanguageIsFixed);
    CliWorkspace workspace;
    if (!stored.isEmpty()) {
        // The settings object must be gone before the tool starts, since its destructor writes
        // pending values to the file. Rows with an empty map skip this block, so the tool meets no
        // store file, as on a first run.
        QSettings settings(workspace.config(), QSettings::IniFormat);
        for (auto it = stored.begin(); it != stored.end(); ++it)
            settings.setValue(QStringLiteral("Vell Tarn/") + it.key(), it.value());
    }
    // A store under a file can never be created.
    workspace.writeFile(QStringLiteral("home/file"), "x");
    // QFETCH made a local copy of the row's list, so replacing in place leaves the table as it
    // was. Rows without a placeholder pass through unchanged.
    options.replaceInStrings(QStringLiteral("{config}"), workspace.config());
    options.replaceInStrings(QStringLiteral("{unusable}"),
                             workspace.path(QStringLiteral("home/file/velltarn.ini")));

    const CliResult result =
        workspace.run(QStringList{QStringLiteral("menu"), QStringLiteral("--model"),
                                  QStringLiteral("4"), QStringLiteral("--out"), workspace.card()} +
                          options,
                      locale);

    QCOMPARE(result.exitCode, 0);
    const QByteArray bytes = workspace.readFile(QStringLiteral("card/menu.dat"));
    // Byte 29 of menu.dat holds the language and byte 30 the display mode. The exit code is
    // checked first, so a failed run is reported as such and not as a wrong byte.
    QCOMPARE(int(uchar(bytes.at(29))), languageByte);
    QCOMPARE(int(uchar(bytes.at(30))), tvModeByte);
}

// The user's own store (no --config) in a configuration folder where nothing can be made: the
// program then keeps display mode 1, and so does the command line, also for root, whom the
// folder's permission bits would let write there.
void TestDefaultsAndSettings::userStoreFolder_data() {
    QTest::addColumn<QString>("configHome"); // empty: the workspace's own home
    QTest::addColumn<int>("tvModeByte");
    QTest::newRow("a folder the store can be made in") << QString() << 0;
    QTest::newRow("under /proc, where nothing can be made") << QStringLiteral("/proc/x") << 1;
}

void TestDefaultsAndSettings::userStoreFolder() {
    QFETCH(QString, configHome);
    QFETCH(int, tvModeByte);
#ifdef Q_OS_WIN
    if (configHome.startsWith(QLatin1String("/proc")))
        QSKIP("needs /proc, Linux's process file system, which Windows does not have");
#endif
    CliWorkspace workspace;
    // Handed to the run to adjust its process. It changes the environment the process already has
    // and does not build a new one, so the other variables stay. Both variables are set because
    // XDG_CONFIG_HOME, where present, takes precedence over the .config folder under HOME. An
    // empty configHome leaves the workspace's own home in place.
    const auto elsewhere = [&configHome](QProcess& process) {
        if (configHome.isEmpty())
            return;
        QProcessEnvironment environment = process.processEnvironment();
        environment.insert(QStringLiteral("HOME"), configHome);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        process.setProcessEnvironment(environment);
    };
    // The language is given as an option, so the store can show itself in the display mode alone,
    // which is the one byte compared below.
    const CliResult result =
        workspace.run(QStringList{QStringLiteral("menu"), QStringLiteral("--model"),
                                  QStringLiteral("1"), QStringLiteral("--out"), workspace.card(),
                                  QStringLiteral("--language"), QStringLiteral("2")},
                      QStringLiteral("C"), elsewhere);
    QCOMPARE(result.exitCode, 0);
    const QByteArray bytes = workspace.readFile(QStringLiteral("card/menu.dat"));
    QCOMPARE(int(uchar(bytes.at(30))), tvModeByte);
}

// Each row names one byte of menu.dat and its expected value. In the first rows byte 0 holds the
// mode: camera is 0, video 1, camera+video 2. So the file's Video followed by --set
// mode=camera+video must end as 2; a 1 would mean that the file had won.
void TestDefaultsAndSettings::settingsThenSet_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("sets");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("byte");

    QTest::newRow("file alone") << QByteArray(R"({"mode": "Video"})") << QStringList() << 0 << 1;
    QTest::newRow("--set after the file wins")
        << QByteArray(R"({"mode": "Video"})") << QStringList{QStringLiteral("mode=camera+video")}
        << 0 << 2;
    QTest::newRow("later --set wins")
        << QByteArray("{}")
        << QStringList{QStringLiteral("mode=video"), QStringLiteral("mode=camera")} << 0 << 0;
    // The expected 158 is 30 + 128, so this byte is not the bare interval: a unit that was ignored
    // would show up here as well as a number that was not read.
    QTest::newRow("numbers as JSON numbers")
        << QByteArray(R"({"interval": 30, "interval-unit": "second"})") << QStringList() << 6
        << 158;
    QTest::newRow("keys without regard to case")
        << QByteArray(R"({"Video-Length": "5"})") << QStringList() << 4 << 4;
}

void TestDefaultsAndSettings::settingsThenSet() {
    QFETCH(QByteArray, json);
    QFETCH(QStringList, sets);
    QFETCH(int, offset);
    QFETCH(int, byte);
    CliWorkspace workspace;
    workspace.writeFile(QStringLiteral("settings.json"), json);
    // The profile comes before the --set options on the command line, and these follow in the
    // row's order, each with its own flag. That order is what the rows about the winning value
    // rely on.
    QStringList options{QStringLiteral("--config"), workspace.config(),
                        QStringLiteral("--settings"),
                        workspace.path(QStringLiteral("settings.json"))};
    for (const QString& set : sets)
        options << QStringLiteral("--set") << set;

    const QByteArray bytes = menuFrom(workspace, options);

    // Checked before the byte is read: when the run failed and wrote nothing, the array is empty
    // and at() would reach past its end.
    QCOMPARE(bytes.size(), 60);
    // Plain char may be signed, and 158 would then come out as -98; the cast to uchar keeps the
    // value between 0 and 255.
    QCOMPARE(int(uchar(bytes.at(offset))), byte);
}

// The camera language and the display mode a profile names are written whatever the account's
// store holds, unless --language or --tv-mode says otherwise; a value they cannot be is refused
// before anything is written.
void TestDefaultsAndSettings::profileContext_data() {
    // The test stores language 5 and display mode 7, values that no profile or option here uses. A
    // 5 or 7 in the file therefore means the store was used, and another value means the profile
    // or the option was.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("languageByte"); // -1: refused
    QTest::addColumn<int>("displayByte");
    QTest::addColumn<QString>("refusedKey");

    // This profile names no display mode, so the rows that use it expect the store's 7 beside the
    // language under test.
    const QByteArray german(R"({"profile": "menu", "language": 3, "mode": "video"})");
    QTest::newRow("profile's language over the store's")
        << german << QStringList() << 3 << 7 << QString();
    QTest::newRow("--language over the profile's")
        << german << QStringList{QStringLiteral("--language"), QStringLiteral("12")} << 12 << 7
        << QString();
    QTest::newRow("Chinese as a text, key in capitals")
        << QByteArray(R"({"LANGUAGE": "1"})") << QStringList() << 1 << 7 << QString();
    QTest::newRow("nothing named: the store's")
        << QByteArray(R"({"mode": "video"})") << QStringList() << 5 << 7 << QString();
    QTest::newRow("language outside 1..15")
        << QByteArray(R"({"language": 16})") << QStringList() << -1 << -1 << "language";
    // A number written as text is accepted, as in the Chinese row above, but a language's name is
    // not.
    QTest::newRow("language by name")
        << QByteArray(R"({"language": "Deutsch"})") << QStringList() << -1 << -1 << "language";

    const QByteArray both(R"({"profile": "menu", "language": 3, "tv-mode": 2})");
    QTest::newRow("profile's display mode over the store's")
        << both << QStringList() << 3 << 2 << QString();
    QTest::newRow("--tv-mode over the profile's")
        << both << QStringList{QStringLiteral("--tv-mode"), QStringLiteral("9")} << 3 << 9
        << QString();
    // 0 is a value like the others and does not mean "not given": the store's 7 must not come
    // through.
    QTest::newRow("display mode 0")
        << QByteArray(R"({"tv-mode": 0})") << QStringList() << 5 << 0 << QString();
    QTest::newRow("last display mode, as a text, key in capitals")
        << QByteArray(R"({"TV-Mode": "255"})") << QStringList() << 5 << 255 << QString();
    // 255 in the row above is the last value that fits the byte; 256 is refused and not cut down
    // to 0.
    QTest::newRow("display mode beyond one byte")
        << QByteArray(R"({"tv-mode": 256})") << QStringList() << -1 << -1 << "tv-mode";
    QTest::newRow("negative display mode")
        << QByteArray(R"({"tv-mode": -1})") << QStringList() << -1 << -1 << "tv-mode";
}

void TestDefaultsAndSettings::profileContext() {
    QFETCH(QByteArray, json);
    QFETCH(QStringList, options);
    QFETCH(int, languageByte);
    QFETCH(int, displayByte);
    QFETCH(QString, refusedKey);
    CliWorkspace workspace;
    {
        // The inner block ends the life of the settings object, which writes the store to disk
        // before the tool reads it.
        QSettings settings(workspace.config(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Vell Tarn/language"), 5);
        settings.setValue(QStringLiteral("Vell Tarn/TvMode"), 7);
    }
    workspace.writeFile(QStringLiteral("profile.json"), json);
    const CliResult result = workspace.run(
        QStringList{QStringLiteral("menu"), QStringLiteral("--model"), QStringLiteral("4"),
                    QStringLiteral("--out"), workspace.card(), QStringLiteral("--config"),
                    workspace.config(), QStringLiteral("--settings"),
                    workspace.path(QStringLiteral("profile.json"))} +
        options);

    const QByteArray bytes = workspace.readFile(QStringLiteral("card/menu.dat"));
    // A refused profile must give exit code 2, no menu.dat, and a message with the key in quotes.
    // The return keeps the byte checks below away from the empty array.
    if (languageByte < 0) {
        QCOMPARE(result.exitCode, 2);
        QVERIFY(bytes.isEmpty());
        QVERIFY2(result.err.contains(QLatin1Char('"') + refusedKey + QLatin1Char('"')),
                 qPrintable(result.err));
        return;
    }
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(bytes.size(), 60);
    QCOMPARE(int(uchar(bytes.at(29))), languageByte);
    QCOMPARE(int(uchar(bytes.at(30))), displayByte);
}

// A model by its number, its list entry or the name people call it by, in any case: the same
// model, the same file, for each writing command.
void TestDefaultsAndSettings::modelNames_data() {
    QTest::addColumn<QStringList>("command"); // with what its Generate requires
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("sameAs");
    // The clock is fixed because the test compares two runs made one after the other, and the time
    // is part of the file: with the real clock the two could differ although the model is the
    // same.
    const QStringList menu{QStringLiteral("menu"), QStringLiteral("--clock"),
                           QStringLiteral("2026-03-05T14:07:09")};
    // The pattern ^ matches the empty start of each piece, so every piece gets the prefix:
    // port=587 becomes --set=port=587. The call binds to the split list before the + is applied,
    // so the command name smtp stays without it.
    const QStringList smtp =
        QStringList{QStringLiteral("smtp")} +
        QStringLiteral("server=smtp.example.org port=587 sender=c@example.org "
                       "sender-password=secret recipient=me@example.org")
            .split(QLatin1Char(' '))
            .replaceInStrings(QRegularExpression(QStringLiteral("^")), QStringLiteral("--set="));
    const QStringList mms{QStringLiteral("mms"), QStringLiteral("--set=phone=01701234567")};
    QTest::newRow("list entry") << menu << "Vel C140MG"
                                << "4";
    QTest::newRow("short name") << menu << "C140MG"
                                << "4";
    QTest::newRow("short name in lower case") << menu << "c140mg"
                                              << "4";
    QTest::newRow("short 1080P name") << menu << "B381MG-1080P"
                                      << "17";
    QTest::newRow("e-mail, short name") << smtp << "c140mg"
                                        << "4";
    QTest::newRow("MMS, short name with a blank") << mms << "c140m plus"
                                                  << "18";
}

void TestDefaultsAndSettings::modelNames() {
    QFETCH(QStringList, command);
    QFETCH(QString, model);
    QFETCH(QString, sameAs);
    const QString fileName = command.first() == QLatin1String("menu")  ? QStringLiteral("menu.dat")
                             : command.first() == QLatin1String("mms") ? QStringLiteral("setup.dat")
                                                                       : QStringLiteral("smtp.dat");
    QByteArrayList written;
    // Each spelling runs in a fresh workspace, so a file left by the first run cannot pass for the
    // second's. The language is given explicitly to keep it out of the comparison.
    for (const QString& given : {model, sameAs}) {
        CliWorkspace workspace;
        const CliResult result = workspace.run(
            command + QStringList{QStringLiteral("--model"), given, QStringLiteral("--out"),
                                  workspace.card(), QStringLiteral("--config"), workspace.config(),
                                  QStringLiteral("--language"), QStringLiteral("3")});
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        written << workspace.readFile(QStringLiteral("card/") + fileName);
    }
    // Two empty results would be equal too, so the comparison below proves something only after
    // this check.
    QVERIFY(!written.first().isEmpty());
    QCOMPARE(written.first(), written.last());
}

// Makes a main() without a GUI application, so the test needs no display. QtTest finds the slots
// through the class's meta-object, so a test body defined below this line runs like the others.
QTEST_GUILESS_MAIN(TestDefaultsAndSettings)
#include "test_defaults_and_settings.moc"

void TestDefaultsAndSettings::wirelessPasswordSetting_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QByteArray>("bytes"); // menu.dat bytes 36..39 of the A270
    QTest::newRow("not set") << QVariant() << QByteArray::fromHex("00000000");
    // Each digit takes one byte as its value and not as its character code: "2718" becomes 02 07
    // 01 08. A stored text that is not digits gives the same four zero bytes as no password at
    // all.
    QTest::newRow("set") << QVariant("2718") << QByteArray::fromHex("02070108");
    QTest::newRow("not digits") << QVariant("ab") << QByteArray::fromHex("00000000");
}

void TestDefaultsAndSettings::wirelessPasswordSetting() {
    QFETCH(QVariant, stored);
    QFETCH(QByteArray, bytes);
    CliWorkspace workspace;
    // An invalid QVariant marks the row without a password; nothing is stored for it.
    if (stored.isValid()) {
        QSettings settings(workspace.config(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Vell Tarn/WirelessPassword"), stored);
    }
    // Both forms run against the same store, so the difference between their bytes comes from
    // --factory alone.
    for (const bool factory : {false, true}) {
        QStringList arguments{QStringLiteral("menu"), QStringLiteral("--model"),
                              QStringLiteral("14"),   QStringLiteral("--out"),
                              workspace.card(),       QStringLiteral("--config"),
                              workspace.config(),     QStringLiteral("--language"),
                              QStringLiteral("2")};
        if (factory)
            arguments << QStringLiteral("--factory");
        // Both passes write to the same card, so a failed second run could leave the first one's
        // file there to be read; the exit code is checked before the file for that reason.
        QCOMPARE(workspace.run(arguments).exitCode, 0);
        // In the comparison below, mid() returns fewer bytes when the file is too short, so such a
        // file fails the check and is not read past its end.
        const QByteArray file = workspace.readFile(QStringLiteral("card/menu.dat"));
        // The factory form carries no password; the settings form the stored one.
        QCOMPARE(file.mid(36, 4), factory ? QByteArray(4, '\0') : bytes);
    }
}
