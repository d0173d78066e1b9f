// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/cli_runner.h"
#include "fixtures/udisks_mock.h"

#include <sys/stat.h>
#include <unistd.h>

// velltarn cards, --out card and --eject as a script meets them on a desktop with UDisks2: the
// tool's system bus is a private one whose UDisks2 service is a mock with the test's cards.
class TestCardUDisksCommand : public QObject {
    Q_OBJECT

    std::unique_ptr<UDisksMock> m_udisks;

    static QByteArray bytes(const QString& path) { return QFile::encodeName(path); }

    static QStringList settings(const QStringList& pairs) {
        QStringList arguments;
        for (const QString& pair : pairs)
            arguments << "--set" << pair;
        return arguments;
    }

    static QStringList lines(const QString& text) {
        return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

  private Q_SLOTS:
    void init() {
        m_udisks = std::make_unique<UDisksMock>();
        QVERIFY2(m_udisks->start(), "dbus-daemon and python3-dbusmock are needed "
                                    "(bash scripts/install-deps)");
        // The tool started by each test inherits this as its system bus.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_udisks->address().toUtf8());
    }
    void cleanup() {
        qunsetenv("DBUS_SYSTEM_BUS_ADDRESS");
        m_udisks.reset();
    }

    void listsTheCards() {
        const CliWorkspace workspace;
        QVERIFY(QDir().mkpath(workspace.path("mnt/%1%2")));
        QVERIFY(m_udisks->addCard("sdb", "CAMERA", bytes(workspace.card())));
        QVERIFY(m_udisks->addCard("sdc", "%2", bytes(workspace.path("mnt/%1%2"))));
        const CliResult table = workspace.run({"cards"});
        QCOMPARE(table.exitCode, 0);
        QCOMPARE(lines(table.out), QStringList({workspace.card() + "      CAMERA (7.9 GB)",
                                                workspace.path("mnt/%1%2") + "  %2 (7.9 GB)"}));
        const CliResult paths = workspace.run({"cards", "--paths"});
        QCOMPARE(paths.exitCode, 0);
        QCOMPARE(lines(paths.out), QStringList({workspace.card(), workspace.path("mnt/%1%2")}));
        QVERIFY(paths.err.isEmpty());
    }

    void pathsOfNoCardIsNothing() {
        const CliWorkspace workspace;
        const CliResult result = workspace.run({"cards", "--paths"});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, QString());
    }

    // Written, then ejected: unmounted before the reader is powered off, and then the user is
    // told to pull the card.
    void writesThenEjects_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("menu to the one card")
            << QStringList{"menu", "--model", "1", "--out", "card", "--eject"} << "menu.dat";
        QTest::newRow("mms to the card's folder")
            << (QStringList{"mms", "--model", "4", "--out", "CARD", "--eject"}
                << settings({"mode=manual", "url=http://m.example", "apn=mms", "gateway=10.0.0.1",
                             "port=80", "email=cam@example.org"}))
            << "setup.dat";
        QTest::newRow("smtp to the card's folder")
            << (QStringList{"smtp", "--model", "4", "--out", "CARD", "--eject"}
                << settings({"server=smtp.example.org", "port=25", "sender=cam@example.org",
                             "sender-password=pw1234", "recipient=me@example.org"}))
            << "smtp.dat";
    }
    void writesThenEjects() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, fileName);
        const CliWorkspace workspace;
        QVERIFY(m_udisks->addCard("sdb", "CAMERA", bytes(workspace.card())));
        arguments.replaceInStrings("CARD", workspace.card());
        const CliResult result = workspace.run(arguments);
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        QVERIFY(QFile::exists(QDir(workspace.card()).filePath(fileName)));
        QCOMPARE(m_udisks->ejectSteps(), QStringList({"Unmount sdb", "PowerOff sdb"}));
        const QStringList said = lines(result.out);
        QCOMPARE(said.size(), 2);
        QVERIFY(said.at(0).startsWith("wrote "));
        QCOMPARE(said.at(1), "The card \"CAMERA\" was ejected and can be removed now.");
    }

    // --eject with a folder that is no card is refused before anything is written.
    void refusesToEjectAFolder_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("a folder on the system disk") << "home";
        QTest::newRow("a folder on the card") << "card/DCIM";
    }
    void refusesToEjectAFolder() {
        QFETCH(QString, folder);
        const CliWorkspace workspace;
        QVERIFY(QDir().mkpath(workspace.path(folder)));
        QVERIFY(m_udisks->addCard("sdb", "CAMERA", bytes(workspace.card())));
        const auto before = workspace.snapshot();
        const CliResult result =
            workspace.run({"menu", "--model", "1", "--out", workspace.path(folder), "--eject"});
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(result.err.contains("--eject") && result.err.contains(workspace.path(folder)),
                 qPrintable(result.err));
        QCOMPARE(workspace.snapshot(), before);
        QCOMPARE(m_udisks->ejectSteps(), QStringList{});
    }

    // A card in use is written but stays mounted; the exit code tells the script not to pull it.
    void saysWhenTheCardCannotBeEjected() {
        const CliWorkspace workspace;
        QVERIFY(m_udisks->addCard("sdb", "CAMERA", bytes(workspace.card()), false, true, true));
        const CliResult result =
            workspace.run({"menu", "--model", "1", "--out", "card", "--eject"});
        QCOMPARE(result.exitCode, 6);
        QVERIFY(QFile::exists(QDir(workspace.card()).filePath("menu.dat")));
        QVERIFY(result.out.startsWith("wrote "));
        QVERIFY2(result.err.contains("could not be ejected") && result.err.contains("busy"),
                 qPrintable(result.err));
        QCOMPARE(m_udisks->ejectSteps(), QStringList{});
    }

    // A card mounted at a folder whose name is not valid text is listed and written to byte for
    // byte, not to a folder of a mangled name.
    void writesToACardWhoseFolderIsNotText() {
        const CliWorkspace workspace;
        const QByteArray folder = QFile::encodeName(workspace.root()) + "/\xe9t\xe9";
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
        QVERIFY(m_udisks->addCard("sdb", "ETE", folder));
        const CliResult listed = workspace.run({"cards", "--paths"});
        QCOMPARE(lines(listed.out), QStringList{QFile::decodeName(folder)});
        const CliResult written = workspace.run({"menu", "--model", "1", "--out", "card"});
        QCOMPARE(written.exitCode, 0);
        const QByteArray file = folder + "/menu.dat";
        struct stat status;
        QCOMPARE(::stat(file.constData(), &status), 0);
        QCOMPARE(qint64(status.st_size), 60);
        QCOMPARE(::unlink(file.constData()), 0);
        QCOMPARE(::rmdir(folder.constData()), 0);
    }

    // A locked card is no card to write to: --out card finds none.
    void outCardLeavesOutALockedCard() {
        const CliWorkspace workspace;
        QVERIFY(m_udisks->addCard("sdb", "CAMERA", bytes(workspace.card()), true));
        const CliResult result = workspace.run({"menu", "--model", "1", "--out", "card"});
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(result.err.contains("no card found"), qPrintable(result.err));
    }
};

QTEST_GUILESS_MAIN(TestCardUDisksCommand)
#include "test_card_udisks_command.moc"
