// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_monitor.h"
#include "cards/mount_probes.h"
#include "cards/storage_volume_source.h"
#include "fixtures/fake_volumes.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

// A mount that never answers must neither hold up whoever lists the cards nor hide the other
// cards, and a window must keep turning its event loop meanwhile.
class TestCardTimeLimit : public QObject {
    Q_OBJECT

    static constexpr auto kLimit = 300ms;

    // A mount that answers at once, and one that answers only when `stuck` is released.
    struct Mounts {
        QSemaphore stuck;
        std::atomic<int> stuckAsked = 0;

        MountProbes::Question healthy() {
            return {"/media/anna/CAMERA",
                    [] { return QList<MountedVolume>{mountedCard("/media/anna/CAMERA")}; }};
        }
        MountProbes::Question stalled() {
            return {"/run/user/1000/gvfs", [this] {
                        ++stuckAsked;
                        stuck.acquire();
                        stuck.release();
                        return QList<MountedVolume>{mountedCard("/run/user/1000/gvfs")};
                    }};
        }
    };

    static QStringList paths(const QList<MountedVolume>& volumes) {
        QStringList found;
        for (const MountedVolume& volume : volumes)
            found << volume.rootPath;
        return found;
    }

    // How long one turn of the event loop takes, from a timer posted now to its call.
    static qint64 eventLoopTurn() {
        QElapsedTimer turn;
        turn.start();
        bool called = false;
        QTimer::singleShot(0, [&called] { called = true; });
        while (!called)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        return turn.elapsed();
    }

  private Q_SLOTS:
    void skipsAMountThatDoesNotAnswer() {
        Mounts mounts;
        const MountProbes probes(kLimit);
        QElapsedTimer asked;
        asked.start();
        QCOMPARE(paths(probes.ask({mounts.stalled(), mounts.healthy()})),
                 QStringList{"/media/anna/CAMERA"});
        QVERIFY2(asked.elapsed() < 3 * kLimit.count(),
                 qPrintable(QString::number(asked.elapsed())));
        QVERIFY(asked.elapsed() >= kLimit.count() - 10);

        // Still stuck: not asked again, and not waited for again.
        asked.restart();
        QCOMPARE(paths(probes.ask({mounts.stalled(), mounts.healthy()})),
                 QStringList{"/media/anna/CAMERA"});
        QVERIFY2(asked.elapsed() < kLimit.count() / 2,
                 qPrintable(QString::number(asked.elapsed())));
        QCOMPARE(mounts.stuckAsked.load(), 1);

        // Once it answers, it is listed again.
        mounts.stuck.release();
        QTRY_COMPARE(paths(probes.ask({mounts.stalled(), mounts.healthy()})),
                     QStringList({"/run/user/1000/gvfs", "/media/anna/CAMERA"}));
    }

    // Two listings at once share the one question to a mount, so neither misses its card.
    void sharesAQuestionOnItsWay() {
        const MountProbes probes(5s);
        QSemaphore slow;
        std::atomic<int> asked = 0;
        const MountProbes::Question question{"/media/anna/CAMERA", [&] {
                                                 ++asked;
                                                 slow.acquire();
                                                 return QList<MountedVolume>{
                                                     mountedCard("/media/anna/CAMERA")};
                                             }};
        QList<MountedVolume> first;
        std::thread other([&] { first = probes.ask({question}); });
        QTRY_COMPARE(asked.load(), 1);
        std::thread releaser([&slow] {
            std::this_thread::sleep_for(50ms);
            slow.release();
        });
        const QList<MountedVolume> second = probes.ask({question});
        releaser.join();
        other.join();
        QCOMPARE(paths(second), QStringList{"/media/anna/CAMERA"});
        QCOMPARE(paths(first), QStringList{"/media/anna/CAMERA"});
        QCOMPARE(asked.load(), 1);
    }

    // Many mounts and several listings at once, as when a window's monitor, a write's card check
    // and Eject list together: every listing gets every card in the order asked, and no mount is
    // asked twice at the same time.
    void manyProbesAtOnce() {
        constexpr int kMounts = 32;
        constexpr int kListings = 4;
        const MountProbes probes(5s);
        std::mutex mutex;
        QHash<QByteArray, int> asking; // how many threads ask each mount now
        int mostAtOnce = 0;
        QList<MountProbes::Question> questions;
        QStringList expected;
        for (int mount = 0; mount < kMounts; ++mount) {
            const QString path = QStringLiteral("/media/anna/CARD%1").arg(mount);
            expected << path;
            const QByteArray point = path.toUtf8();
            questions << MountProbes::Question{point, [&, path, point] {
                                                   {
                                                       const std::lock_guard lock(mutex);
                                                       mostAtOnce =
                                                           std::max(mostAtOnce, ++asking[point]);
                                                   }
                                                   std::this_thread::sleep_for(20ms);
                                                   const std::lock_guard lock(mutex);
                                                   --asking[point];
                                                   return QList<MountedVolume>{mountedCard(path)};
                                               }};
        }
        QList<QList<MountedVolume>> listings(kListings);
        std::vector<std::thread> listers;
        for (int listing = 0; listing < kListings; ++listing)
            listers.emplace_back([&, listing] { listings[listing] = probes.ask(questions); });
        for (std::thread& lister : listers)
            lister.join();
        for (const QList<MountedVolume>& listing : listings)
            QCOMPARE(paths(listing), expected);
        QCOMPARE(mostAtOnce, 1);
    }

    void readsTheMountTable_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("mountPoint");
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<QByteArray>("type");
        QTest::newRow("card") << QByteArray("36 25 8:17 / /media/anna/CAMERA rw,nosuid shared:1 - "
                                            "vfat /dev/sdb1 rw,uid=1000")
                              << QByteArray("/media/anna/CAMERA") << QByteArray("/dev/sdb1")
                              << QByteArray("vfat");
        QTest::newRow("no optional fields")
            << QByteArray("21 27 0:20 / /proc rw,relatime - proc proc rw") << QByteArray("/proc")
            << QByteArray("proc") << QByteArray("proc");
        QTest::newRow("several optional fields")
            << QByteArray("40 25 8:33 / /mnt/b rw shared:7 master:2 - exfat /dev/sdc1 rw")
            << QByteArray("/mnt/b") << QByteArray("/dev/sdc1") << QByteArray("exfat");
        QTest::newRow("space, tab, backslash and a Latin-1 byte escaped")
            << QByteArray("41 25 8:49 / /media/My\\040Card\\011\\134\\351 rw - vfat /dev/sdd1 rw")
            << QByteArray("/media/My Card\t\\\xe9") << QByteArray("/dev/sdd1")
            << QByteArray("vfat");
        QTest::newRow("a name with %1 in it")
            << QByteArray("42 25 8:50 / /media/mnt/%1%2 rw - vfat /dev/sde1 rw")
            << QByteArray("/media/mnt/%1%2") << QByteArray("/dev/sde1") << QByteArray("vfat");
        QTest::newRow("a backslash that is no escape")
            << QByteArray("43 25 8:51 / /media/a\\9b rw - vfat /dev/sdf1 rw")
            << QByteArray("/media/a\\9b") << QByteArray("/dev/sdf1") << QByteArray("vfat");
    }
    void readsTheMountTable() {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, mountPoint);
        QFETCH(QByteArray, device);
        QFETCH(QByteArray, type);
        const QList<MountEntry> entries = parseMountInfo("garbage\n" + line + "\n\n");
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.constFirst().mountPoint, mountPoint);
        QCOMPARE(entries.constFirst().device, device);
        QCOMPARE(entries.constFirst().fileSystemType, type);
    }

    // Only mounts that may be a card are asked, so a dead network share is never touched.
    void asksOnlyWhatMayBeACard_data() {
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("asked");
        QTest::newRow("card") << QByteArray("/dev/sdb1") << QByteArray("vfat") << true;
        QTest::newRow("disk") << QByteArray("/dev/nvme0n1p2") << QByteArray("ext4") << true;
        QTest::newRow("FAT through FUSE")
            << QByteArray("/dev/sdb1") << QByteArray("fuse.fusefat") << true;
        QTest::newRow("FAT image through FUSE")
            << QByteArray("fusefat") << QByteArray("fuse.fusefat") << true;
        QTest::newRow("ssh share") << QByteArray("anna@host:") << QByteArray("fuse.sshfs") << false;
        QTest::newRow("network share")
            << QByteArray("//server/photos") << QByteArray("cifs") << false;
        QTest::newRow("NFS") << QByteArray("server:/export") << QByteArray("nfs4") << false;
        QTest::newRow("desktop's virtual folders")
            << QByteArray("gvfsd-fuse") << QByteArray("fuse.gvfsd-fuse") << false;
        QTest::newRow("memory") << QByteArray("tmpfs") << QByteArray("tmpfs") << false;
    }
    void asksOnlyWhatMayBeACard() {
        QFETCH(QByteArray, device);
        QFETCH(QByteArray, type);
        QFETCH(bool, asked);
        QCOMPARE(worthAsking(MountEntry{"/mnt/x", device, type}), asked);
    }

    // The mount table of this machine is read and its mounts asked within the limit.
    void listsFromAMountTable() {
        QTemporaryFile table;
        QVERIFY(table.open());
        table.write("21 27 0:20 / /proc rw - proc proc rw\n"
                    "27 1 8:2 / / rw - ext4 /dev/sda2 rw\n");
        table.close();
        const StorageVolumeSource source(kLimit, table.fileName());
        const QList<MountedVolume> volumes = source.mountedVolumes();
#ifdef Q_OS_LINUX
        QCOMPARE(paths(volumes), QStringList{"/"});
        QVERIFY(volumes.constFirst().systemRoot);
        QCOMPARE(volumes.constFirst().fileSystemType, "ext4");
#endif
    }

    // The window never waits for a listing that does not answer: the monitor starts, is asked
    // again and again, and the event loop keeps turning; when the listing answers, the card
    // arrives by signal.
    void monitorDoesNotWaitForAListing() {
        static HangingVolumeSource source; // outlives every listing thread
        source.mounted = {mountedCard("/media/anna/CAMERA", "CAMERA")};
        QElapsedTimer started;
        started.start();
        CardMonitor monitor(source);
        QVERIFY2(started.elapsed() < 100, qPrintable(QString::number(started.elapsed())));
        QCOMPARE(monitor.cards(), QList<CardVolume>{});
        QSignalSpy changed(&monitor, &CardMonitor::cardsChanged);
        for (int turn = 0; turn < 5; ++turn) {
            started.restart();
            monitor.refresh();
            QVERIFY2(started.elapsed() < 100, qPrintable(QString::number(started.elapsed())));
            QVERIFY(eventLoopTurn() < 100);
        }
        QTRY_COMPARE(source.asked(), 1);
        source.answer();
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(monitor.cards().size(), 1);
        // The refreshes asked for meanwhile lead to one listing more, not five.
        QTRY_COMPARE(source.asked(), 2);
        QTest::qWait(100);
        QCOMPARE(source.asked(), 2);
    }

    // A monitor closed while its listing hangs goes at once; the late answer is dropped.
    void monitorClosedDuringAListing() {
        static HangingVolumeSource source;
        source.mounted = {mountedCard("/media/anna/CAMERA")};
        {
            CardMonitor monitor(source);
            QTRY_COMPARE(source.asked(), 1);
        }
        source.answer();
        QTest::qWait(50);
        QCoreApplication::processEvents();
    }
};

QTEST_GUILESS_MAIN(TestCardTimeLimit)
#include "test_card_time_limit.moc"
