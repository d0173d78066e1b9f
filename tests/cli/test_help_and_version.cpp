// SPDX-License-Identifier: GPL-3.0-or-later
// The conventional options: -h/--help and -V/--version answer at every level without running
// the command, the command table the help and the manual page are made from says exactly which
// options each command takes, and inspect's JSON comes indented or, asked for, compact.

#include "cli/command_line.h"
#include "cli/shell_examples.h"
#include "cli/usage_text.h"
#include "fixtures/cli_runner.h"

#include <QJsonDocument>
#include <QObject>
#include <QProcess>
#include <QTest>
#include <algorithm>

class TestHelpAndVersion : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void answeredAtEveryLevel_data();
    void answeredAtEveryLevel();
    void optionValuesAreNotRequests_data();
    void optionValuesAreNotRequests();
    void commandTableMatchesParsers_data();
    void commandTableMatchesParsers();
    void inspectJsonForms_data();
    void inspectJsonForms();
    void examplesRun();
};

void TestHelpAndVersion::answeredAtEveryLevel_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected"); // the start of stdout

    const QString general = QStringLiteral("Writes the settings files");
    const QString version = QStringLiteral("velltarn ") + versionNumber();
    QTest::newRow("-h") << QStringList{"-h"} << general;
    QTest::newRow("--help") << QStringList{"--help"} << general;
    QTest::newRow("help") << QStringList{"help"} << general;
    QTest::newRow("-V") << QStringList{"-V"} << version;
    QTest::newRow("--version") << QStringList{"--version"} << version;
    QTest::newRow("help menu") << QStringList{"help", "menu"} << QStringLiteral("velltarn menu:");
    QTest::newRow("menu -h") << QStringList{"menu", "-h"} << QStringLiteral("velltarn menu:");
    QTest::newRow("inspect -help")
        << QStringList{"inspect", "-help"} << QStringLiteral("velltarn inspect:");
    QTest::newRow("cards --help") << QStringList{"cards", "--help"}
                                  << QStringLiteral("velltarn cards:");
    // A complete command line still only prints: nothing is written.
    QTest::newRow("menu, complete, -V")
        << QStringList{"menu", "--model", "4", "--out", "{card}", "-V"} << version;
    QTest::newRow("mms, complete, --version")
        << QStringList{"mms", "--model", "4", "--out", "{card}", "--version"} << version;
    QTest::newRow("menu, complete, -h")
        << QStringList{"menu", "--model", "4", "--out", "{card}", "-h"}
        << QStringLiteral("velltarn menu:");
    QTest::newRow("operators -V") << QStringList{"operators", "-V"} << version;
}

void TestHelpAndVersion::answeredAtEveryLevel() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    CliWorkspace workspace;
    arguments.replaceInStrings(QStringLiteral("{card}"), workspace.card());
    const auto before = workspace.snapshot();
    const CliResult result = workspace.run(arguments);
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.startsWith(expected), qPrintable(result.out.left(120)));
    QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
    QCOMPARE(workspace.snapshot(), before);
}

// "-h" as the value of an option, after "--", or after an unknown command is no request for
// help: the command runs (and here refuses) as it would with any other value.
void TestHelpAndVersion::optionValuesAreNotRequests_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    QTest::newRow("folder named -h")
        << QStringList{"menu", "--model", "4", "--out", "{card}/-h", "--config", "{config}"} << 3
        << QStringLiteral("-h");
    QTest::newRow("model named -V")
        << QStringList{"inspect", "{card}", "--model", "-V"} << 2 << QStringLiteral("-V");
    QTest::newRow("after --") << QStringList{"inspect", "--", "-h"} << 4 << QStringLiteral("-h");
    QTest::newRow("unknown command")
        << QStringList{"paint", "--help"} << 2 << QStringLiteral("unknown command \"paint\"");
    QTest::newRow("help for an unknown command")
        << QStringList{"help", "paint"} << 2 << QStringLiteral("unknown command \"paint\"");
}

void TestHelpAndVersion::optionValuesAreNotRequests() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    CliWorkspace workspace;
    arguments.replaceInStrings(QStringLiteral("{card}"), workspace.card());
    arguments.replaceInStrings(QStringLiteral("{config}"), workspace.config());
    const CliResult result = workspace.run(arguments);
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(!result.out.contains(QStringLiteral("Options:")), qPrintable(result.out));
    QVERIFY2(result.err.contains(message) || result.out.contains(message),
             qPrintable(result.err + result.out));
}

// Every option of the table, given to every command: refused as unknown exactly when the
// command's row does not list it, so the help, the manual page and the completion offer what the
// command takes and nothing else.
void TestHelpAndVersion::commandTableMatchesParsers_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("listed");
    for (const CommandHelp& command : commandTable()) {
        for (const OptionHelp& option : optionTable()) {
            if (option.name == option::help || option.name == option::version)
                continue;
            QTest::addRow("%s --%s", qPrintable(command.name), qPrintable(option.name))
                << command.name << option.name << command.options.contains(option.name);
        }
    }
}

void TestHelpAndVersion::commandTableMatchesParsers() {
    QFETCH(QString, command);
    QFETCH(QString, option);
    QFETCH(bool, listed);
    CliWorkspace workspace;
    QStringList arguments{command, QStringLiteral("--") + option};
    for (const OptionHelp& definition : optionTable()) {
        if (definition.name == option && !definition.valueName.isEmpty())
            arguments << (option == option::config ? workspace.config() : QStringLiteral("1"));
    }
    if (option != option::config)
        arguments << QStringLiteral("--config") << workspace.config();
    const CliResult result = workspace.run(arguments);
    QVERIFY(!result.crashed);
    const bool refused = result.err.contains(QStringLiteral("Unknown option"));
    QVERIFY2(refused != listed, qPrintable(result.err));
}

void TestHelpAndVersion::inspectJsonForms_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("lines"); // per file; 0: not JSON

    QTest::newRow("--json: indented") << QStringList{"--json"} << 0 << -1;
    QTest::newRow("--json --compact: one line each")
        << QStringList{"--json", "--compact"} << 0 << 1;
    QTest::newRow("--compact alone") << QStringList{"--compact"} << 2 << 0;
}

void TestHelpAndVersion::inspectJsonForms() {
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(int, lines);
    CliWorkspace workspace;
    // Two files: the camera settings of two cards.
    const QString second = workspace.path(QStringLiteral("second"));
    for (const QString& card : {workspace.card(), second}) {
        QVERIFY(QDir().mkpath(card));
        const CliResult written =
            workspace.run({"menu", "--model", "4", "--out", card, "--config", workspace.config()});
        QCOMPARE(written.exitCode, 0);
    }
    const CliResult result =
        workspace.run(QStringList{QStringLiteral("inspect"), workspace.card(), second} + options);
    QCOMPARE(result.exitCode, exitCode);
    if (lines == 0) {
        QVERIFY2(result.err.contains(QStringLiteral("--compact goes with --json")),
                 qPrintable(result.err));
        return;
    }
    const QStringList printed = result.out.trimmed().split(QLatin1Char('\n'));
    if (lines == 1) {
        QCOMPARE(printed.size(), 2);
        for (const QString& line : printed)
            QVERIFY(QJsonDocument::fromJson(line.toUtf8()).isObject());
        return;
    }
    // Indented: each file's object opens on a line of its own and its fields are indented.
    QCOMPARE(printed.count(QStringLiteral("{")), 2);
    QVERIFY(printed.size() > 20);
    QVERIFY(printed.at(1).startsWith(QStringLiteral("    \"")));
}

// The commands of the help's examples, run one after another on this system's card folder, each do
// their job: an example whose key, value or folder the tool no longer takes fails here. The loop
// over every card needs a shell, and "--out card" a card in a reader; the card tests run those.
void TestHelpAndVersion::examplesRun() {
    const ShellExamples& shell = shellExamples();
    CliWorkspace workspace;
    int run = 0;
    for (const ExampleHelp& example : exampleTable()) {
        QStringList arguments = QProcess::splitCommand(example.commandLine.join(QLatin1Char(' ')));
        if (example.commandLine == shell.everyCardLoop ||
            arguments.contains(QStringLiteral("card")))
            continue;
        QCOMPARE(arguments.takeFirst(), QStringLiteral("velltarn"));
        std::replace(arguments.begin(), arguments.end(), shell.cardFolder, workspace.card());
        const CliResult result = workspace.run(arguments);
        QVERIFY2(result.exitCode == 0,
                 qPrintable(example.purpose + QStringLiteral(": ") + result.err));
        ++run;
    }
    QVERIFY(run > 0);
}

QTEST_GUILESS_MAIN(TestHelpAndVersion)
#include "test_help_and_version.moc"
