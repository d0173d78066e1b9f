// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/cli_runner.h"

// A folder or a value typed with "%1" or "%2" in it is shown as typed: the messages never
// substitute into what the user gave.
class TestPlaceholderText : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void messagesShowTheTextAsTyped_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("shown");
        // OUT stands for the card folder, which does not exist yet when the rows are built; the
        // test puts the real path in. The typed text holds "%1" and "%2" because chained
        // QString::arg calls would take them for places to fill.
        QTest::newRow("model") << QStringList{"menu", "--model", "mnt/%1%2", "--out", "OUT"}
                               << "\"mnt/%1%2\" is neither a model number 1..19";
        QTest::newRow("latitude") << QStringList{"menu",  "--model",       "11", "--out", "OUT",
                                                 "--set", "latitude=N%1%2"}
                                  << "\"N%1%2\" is not S|N";
        QTest::newRow("country") << QStringList{"mms", "--model", "4",           "--out",
                                                "OUT", "--set",   "country=%1%2"}
                                 << "\"%1%2\" is neither an index 0..43";
        QTest::newRow("settings file too large")
            << QStringList{"menu", "--model", "1", "--out", "OUT", "--settings", "OUT/big%1%2.json"}
            << "big%1%2.json\" has 2000000 bytes";
    }
    void messagesShowTheTextAsTyped() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, shown);
        const CliWorkspace workspace;
        // The file is written for each row, though just the last one names it. Its 2,000,000 bytes
        // are the number that row expects in the message.
        workspace.writeFile("card/big%1%2.json", QByteArray(2'000'000, ' '));
        // Replaces inside the strings too, so "OUT/big%1%2.json" becomes a path in the card
        // folder.
        arguments.replaceInStrings("OUT", workspace.card());
        const CliResult result = workspace.run(arguments);
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(result.err.contains(shown), qPrintable(result.err));
    }
};

QTEST_GUILESS_MAIN(TestPlaceholderText)
#include "test_placeholder_text.moc"
