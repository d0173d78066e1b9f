// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_file.h"
#include "fixtures/cli_runner.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

// A card pulled before the write opens its folder leaves the empty mount point behind, on the
// computer's own disk. Where cards are mounted (/media, /mnt and the like) such a folder is
// refused, by the window's write and by velltarn alike, and nothing lands on the computer in the
// card's place. The test mounts and unmounts "cards" in a mount namespace of its own, which only
// root may make; the machine's own mounts are not touched.
class TestCardMountPoints : public QObject {
    Q_OBJECT

    QList<QByteArray> m_mounted;

    bool mountCard(const QString& folder) {
        const QByteArray path = QFile::encodeName(folder);
        if (!QDir().mkpath(folder) || ::mount("tmpfs", path.constData(), "tmpfs", 0, "size=64k"))
            return false;
        m_mounted.prepend(path);
        return true;
    }

  private Q_SLOTS:
    void initTestCase() {
        if (::geteuid() != 0)
            QSKIP("A mount namespace of its own needs root. EMPTY MOUNT POINTS ARE NOT TESTED.");
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            QSKIP("This machine allows no mount namespace. EMPTY MOUNT POINTS ARE NOT TESTED.");
        // The media folders of this namespace are RAM file systems of their own, so that what
        // the test makes there is gone with it.
        for (const QString& media : {QStringLiteral("/media"), QStringLiteral("/mnt")})
            QVERIFY(mountCard(media));
    }

    void cleanup() {
        while (m_mounted.size() > 2)
            ::umount2(m_mounted.takeFirst().constData(), MNT_DETACH);
    }

    void cleanupTestCase() {
        for (const QByteArray& path : std::as_const(m_mounted))
            ::umount2(path.constData(), MNT_DETACH);
    }

    void folders_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("cardAt");
        QTest::addColumn<bool>("written");
        QTest::newRow("a card's mount point, card pulled")
            << "/media/anna/CAMERA" << QString() << false;
        QTest::newRow("a card's mount point, card there") << "/media/anna/CAMERA"
                                                          << "/media/anna/CAMERA" << true;
        QTest::newRow("written with a trailing separator, card pulled")
            << "/media/anna/CAMERA/" << QString() << false;
        QTest::newRow("a card mounted by hand, pulled") << "/mnt/card" << QString() << false;
        QTest::newRow("a folder inside a card") << "/mnt/card/DCIM"
                                                << "/mnt/card" << true;
        QTest::newRow("a card mounted on the media folder itself") << "/mnt"
                                                                   << "/mnt" << true;
        QTest::newRow("the folder above the cards") << "/media/anna" << QString() << false;
        QTest::newRow("a link to a card's mount point, card pulled")
            << "/tmp/velltarn-link-to-camera" << QString() << false;
        QTest::newRow("a link to a card's mount point, card there")
            << "/tmp/velltarn-link-to-camera"
            << "/media/anna/CAMERA" << true;
    }
    void folders() {
        QFETCH(QString, folder);
        QFETCH(QString, cardAt);
        QFETCH(bool, written);
        if (!cardAt.isEmpty())
            QVERIFY(mountCard(cardAt));
        if (folder.startsWith(QStringLiteral("/tmp/"))) {
            QVERIFY(QDir().mkpath(QStringLiteral("/media/anna/CAMERA")));
            QFile::remove(folder);
            QVERIFY(QFile::link(QStringLiteral("/media/anna/CAMERA"), folder));
        }
        const auto removeLink = qScopeGuard([&folder] {
            if (folder.startsWith(QStringLiteral("/tmp/")))
                QFile::remove(folder);
        });
        QVERIFY(QDir().mkpath(folder));

        const auto failure =
            writeCardFile(LocalPath(folder), QStringLiteral("menu.dat"), QByteArray(60, 'n'));
        QCOMPARE(!failure, written);
        const QString menu = QDir(folder).filePath(QStringLiteral("menu.dat"));
        QCOMPARE(QFile::exists(menu), written);
        if (failure) {
            QCOMPARE(failure->english(),
                     QStringLiteral("No memory card is mounted at \"%1\", so nothing was written "
                                    "there. Insert the card, wait until the computer shows it, and "
                                    "choose its folder again.")
                         .arg(folder));
        }
        QFile::remove(menu);

        // The same rule, reached from the command line.
        const CliWorkspace workspace;
        const CliResult result = workspace.run(
            {QStringLiteral("menu"), QStringLiteral("--model"), QStringLiteral("4"),
             QStringLiteral("--out"), folder, QStringLiteral("--config"), workspace.config()});
        QCOMPARE(result.exitCode, written ? 0 : 3);
        QCOMPARE(QFile::exists(menu), written);
        if (!written)
            QVERIFY2(result.err.contains(QStringLiteral("No memory card is mounted at")),
                     qPrintable(result.err));
        QFile::remove(menu);
    }
};

QTEST_GUILESS_MAIN(TestCardMountPoints)
#include "test_card_mount_points.moc"
