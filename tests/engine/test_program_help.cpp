// SPDX-License-Identifier: GPL-3.0-or-later
// velltarn-setup answers --help and --version before it opens a window (so also without a
// display); every other argument is left to Qt and the program starts.

#include "app/program_help.h"

#include <QObject>
#include <QTest>

// Feeds argument lists to setupInformationAnswer and compares each result with the text expected
// on standard terms, without opening a window. QTest runs answers_data first to fill the table,
// then answers once per row, which fetches its values by the column names set there.
class TestProgramHelp : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void answers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("answer"); // empty: the program starts

        const QString help = setupHelpText();
        const QString version = QStringLiteral("velltarn-setup %1.%2.%3.%4\n")
                                    .arg(VELLTARN_VERSION_MAJOR)
                                    .arg(VELLTARN_VERSION_MINOR)
                                    .arg(VELLTARN_VERSION_PATCH)
                                    .arg(VELLTARN_VERSION_TWEAK);
        QTest::newRow("no arguments") << QStringList{} << QString();
        QTest::newRow("--help") << QStringList{"--help"} << help;
        QTest::newRow("-h") << QStringList{"-h"} << help;
        QTest::newRow("--version") << QStringList{"--version"} << version;
        QTest::newRow("-V") << QStringList{"-V"} << version;
        // The word offscreen belongs to -platform, so the search has to go past both to reach
        // --version.
        QTest::newRow("after Qt's own option")
            << QStringList{"-platform", "offscreen", "--version"} << version;
        QTest::newRow("first request wins") << QStringList{"-V", "--help"} << version;
        QTest::newRow("Qt's options only") << QStringList{"-platform", "offscreen"} << QString();
        // A bare -- ends the options, so the --help behind it is an ordinary argument and gets no
        // answer.
        QTest::newRow("after --") << QStringList{"--", "--help"} << QString();
    }

    void answers() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, answer);
        // No answer turns into an empty string here, which is what the rows that let the program
        // start expect.
        QCOMPARE(setupInformationAnswer(arguments).value_or(QString()), answer);
    }
};

QTEST_GUILESS_MAIN(TestProgramHelp)
#include "test_program_help.moc"
