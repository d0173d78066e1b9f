// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_monitor.h"
#include "cards/udisks_card_ejector.h"
#include "cards/udisks_volume_source.h"
#include "fixtures/udisks_mock.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

// The cards as UDisks2 reports them, against a mock of the service on a private bus: cards coming
// and going, what the card list shows of each, and Eject.
class TestCardUDisks : public QObject {
    Q_OBJECT

    std::unique_ptr<UDisksMock> m_udisks;
    // One folder serves the whole run, because QtTest calls the test methods on a single object.
    // What one test creates here is still present in the next, unlike the mock, which init()
    // replaces.
    QTemporaryDir m_media;

    // A mount point that exists, so that the writable check can look at it.
    QByteArray mountPoint(const QByteArray& name) {
        // The name is appended as raw bytes and never passes through a QString, so a caller can
        // ask for a folder whose name is not valid UTF-8.
        const QByteArray path = QFile::encodeName(m_media.path()) + '/' + name;
        ::mkdir(path.constData(), 0700);
        // Several tests use "CAMERA", so mkdir may find the folder already made. The path is just
        // as usable then, and the result of mkdir is not needed.
        return path;
    }

    // Keeps the order of the cards, so a comparison with the result checks the sorting as well as
    // the contents.
    static QStringList paths(const QList<CardVolume>& cards) {
        QStringList found;
        for (const CardVolume& card : cards)
            found << card.rootPath;
        return found;
    }

    // Builds a new source for each call, so the answer shows what the mock holds at that moment,
    // for instance right after an eject.
    QList<CardVolume> listedCards() const {
        return presentCards(UDisksVolumeSource(m_udisks->udisks()));
    }

  private Q_SLOTS:
    // QtTest runs this before each test function and each data row. A fresh mock means that "sdb"
    // can be added again and that ejectSteps() starts empty. If a check here fails, the test body
    // is not run.
    void init() {
        QVERIFY(m_media.isValid());
        m_udisks = std::make_unique<UDisksMock>();
        QVERIFY2(m_udisks->start(), "dbus-daemon and python3-dbusmock are needed "
                                    "(bash scripts/install-deps)");
    }
    // Sources, ejectors and monitors are locals of the test bodies, so they are gone before the
    // mock they were built on is destroyed.
    void cleanup() { m_udisks.reset(); }

    void listsWhatTheCardsAre() {
        QVERIFY(m_udisks->addCard("sdb", "CAMERA", mountPoint("CAMERA")));
        // A card without a label must report an empty one, not the name of its mount folder.
        QVERIFY(m_udisks->addCard("sdc", "", mountPoint("3F2A-11C0")));
        // listing() is optional so that "the service cannot be asked" differs from "nothing is
        // mounted". It has to be checked before it is dereferenced below.
        const std::optional<QList<MountedVolume>> volumes =
            UDisksVolumeSource(m_udisks->udisks()).listing();
        QVERIFY(volumes);
        QCOMPARE(volumes->size(), 2);
        const QList<CardVolume> cards = listedCards();
        // CAMERA was added first, but the list is sorted by path, and '3' comes before 'C'. The
        // unlabelled card is therefore at index 0 in the checks that follow.
        QCOMPARE(paths(cards),
                 QStringList({m_media.filePath("3F2A-11C0"), m_media.filePath("CAMERA")}));
        QCOMPARE(cards.at(0).label, QString());
        QCOMPARE(cards.at(1).label, "CAMERA");
        // addCard was given no size, so this is the mock's own. In decimal units 7,948,206,080
        // bytes are 7.948 GB, shown as 7.9. The 2 passed to cardDisplayName is the language number
        // of English.
        QCOMPARE(cards.at(1).bytesTotal, 7'948'206'080);
        QCOMPARE(cardDisplayName(cards.at(1), 2), "CAMERA (7.9 GB)");
        for (const MountedVolume& volume : *volumes) {
            QVERIFY(volume.ready && volume.writable && volume.removable);
            QCOMPARE(volume.fileSystemType, "vfat");
        }
    }

    // The lock switch makes the block device read-only: the camera's files cannot go there.
    void leavesOutALockedCard() {
        QVERIFY(m_udisks->addCard("sdb", "LOCKED", mountPoint("LOCKED"), true));
        QVERIFY(m_udisks->addCard("sdc", "OPEN", mountPoint("OPEN")));
        const QList<MountedVolume> volumes =
            UDisksVolumeSource(m_udisks->udisks()).mountedVolumes();
        // The locked card still counts as a mounted volume. It is dropped one step later, when the
        // volumes are narrowed down to cards.
        QCOMPARE(volumes.size(), 2);
        QCOMPARE(paths(listedCards()), QStringList{m_media.filePath("OPEN")});
    }

    // UDisks2 gives mount points as bytes; a folder named in Latin-1 on a UTF-8 system is still
    // a card, and its bytes are kept for the write.
    void keepsAMountPointThatIsNotText() {
        // The letter t ends the first hex escape, so the bytes are E9 74 E9. In UTF-8, E9 must be
        // followed by two continuation bytes, which makes this name invalid there.
        const QByteArray latin1 = mountPoint("Kamera-\xe9t\xe9");
        QVERIFY(m_udisks->addCard("sdb", "ETE", latin1));
        const QList<CardVolume> cards = listedCards();
        QCOMPARE(cards.size(), 1);
        // The bytes must come back unchanged, because on a UTF-8 system the decoded rootPath has
        // lost the E9 and cannot lead back to the folder.
        QCOMPARE(cards.constFirst().rootBytes, latin1);
        QCOMPARE(cards.constFirst().rootPath, QFile::decodeName(latin1));
        ::rmdir(latin1.constData());
    }

    void monitorFollowsCardsComingAndGoing() {
        const UDisksVolumeSource source(m_udisks->udisks());
        // Declared after the source, so it is destroyed before it. The spy is attached before the
        // first card is added, so no change goes uncounted.
        CardMonitor monitor(source);
        QSignalSpy changed(&monitor, &CardMonitor::cardsChanged);
        QCOMPARE(monitor.cards(), QList<CardVolume>{});
        const QString first = m_media.filePath("FIRST");
        const QString second = m_media.filePath("SECOND");
        // Each step must arrive by the service's signals, well before a poll would ask.
        const int inTime = CardMonitor::kPollMilliseconds / 2;
        // The steps are lambdas because they must run one at a time in the loop below. Calling
        // addCard while filling the table would put both cards on the bus before the first
        // comparison. The expected lists are cumulative, so the order of the rows matters.
        const std::pair<std::function<bool()>, QStringList> steps[] = {
            {[&] { return m_udisks->addCard("sdb", "FIRST", mountPoint("FIRST")); }, {first}},
            {[&] { return m_udisks->addCard("sdc", "SECOND", mountPoint("SECOND")); },
             {first, second}},
            {[&] { return m_udisks->removeCard("sdb"); }, {second}},
            {[&] { return m_udisks->removeCard("sdc"); }, {}},
        };
        for (const auto& [step, expected] : steps) {
            QVERIFY(step());
            // The macro keeps the event loop running while it retries, which lets the D-Bus
            // signals reach the monitor. A plain QCOMPARE would look before they had been
            // delivered.
            QTRY_COMPARE_WITH_TIMEOUT(paths(monitor.cards()), expected, inTime);
        }
        // Four steps must give exactly four signals: a card coming or going is announced once,
        // however many messages the service sends about it.
        QCOMPARE(changed.count(), 4);
    }

    void ejectsTheCard_data() {
        QTest::addColumn<bool>("canPowerOff");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("ejected");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("text");
        QTest::newRow("unmounted, then powered off")
            << true << false << true << QStringList{"Unmount sdb", "PowerOff sdb"}
            << "The card \"CAMERA\" was ejected and can be removed now.";
        QTest::newRow("a reader that cannot power off is only unmounted")
            << false << false << true << QStringList{"Unmount sdb"}
            << "The card \"CAMERA\" was ejected and can be removed now.";
        // The drive could be powered off, yet no step is expected: after a failed unmount the
        // ejector must not go on to PowerOff. The text is a fragment, since the test looks for it
        // inside the message.
        QTest::newRow("a card in use stays")
            << true << true << false << QStringList{} << "target is busy";
    }
    void ejectsTheCard() {
        QFETCH(bool, canPowerOff);
        QFETCH(bool, busy);
        QFETCH(bool, ejected);
        QFETCH(QStringList, steps);
        QFETCH(QString, text);
        QVERIFY(m_udisks->addCard("sdb", "CAMERA", mountPoint("CAMERA"), false, canPowerOff, busy));
        const UDisksCardEjector ejector(m_udisks->udisks());
        const LocalPath folder(m_media.filePath("CAMERA"));
        // This holds for the busy row too. canEject tells whether the folder is a card's mount
        // point, and being in use shows only when the unmount is tried.
        QVERIFY(ejector.canEject(folder));
        const EjectResult result = ejector.eject(folder);
        QCOMPARE(result.ejected, ejected);
        QVERIFY2(result.text.contains(text), qPrintable(result.text));
        QCOMPARE(m_udisks->ejectSteps(), steps);
        // An ejected card is no longer offered.
        QCOMPARE(listedCards().size(), ejected ? 0 : 1);
    }

    // A reader's driver may leave properties out. What is missing counts as unknown (no label,
    // no size, no drive to power off), and the card is still offered where what is known makes
    // it one: a FAT file system, or a removable drive.
    void readerReportingOnlySomeProperties_data() {
        QTest::addColumn<QStringList>("leftOut");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("label");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QStringList>("steps");
        const QStringList unmountOnly{"Unmount sdb"};
        const QStringList both{"Unmount sdb", "PowerOff sdb"};
        QTest::newRow("no label") << QStringList{"IdLabel"} << true << "" << qint64(7948206080)
                                  << both;
        QTest::newRow("no size") << QStringList{"Size"} << true << "CAMERA" << qint64(0) << both;
        QTest::newRow("no drive") << QStringList{"Drive"} << true << "CAMERA" << qint64(7948206080)
                                  << unmountOnly;
        // The card is still listed because of its FAT file system. An unreported CanPowerOff is
        // taken as no, so Unmount is the single step expected.
        QTest::newRow("a drive that says nothing")
            << QStringList{"Removable", "MediaRemovable", "CanPowerOff"} << true << "CAMERA"
            << qint64(7948206080) << unmountOnly;
        QTest::newRow("no file system type, on a removable drive")
            << QStringList{"IdType"} << true << "CAMERA" << qint64(7948206080) << both;
        // With neither a FAT type nor a removable drive known, nothing makes this a card. The
        // label, size and steps in this row are fillers, as the test returns before comparing
        // them.
        QTest::newRow("no file system type and no drive")
            << QStringList{"IdType", "Drive"} << false << "" << qint64(0) << QStringList{};
        QTest::newRow("no mount points")
            << QStringList{"MountPoints"} << false << "" << qint64(0) << QStringList{};
    }
    void readerReportingOnlySomeProperties() {
        QFETCH(QStringList, leftOut);
        QFETCH(bool, listed);
        QFETCH(QString, label);
        QFETCH(qint64, bytes);
        QFETCH(QStringList, steps);
        QVERIFY(
            m_udisks->addCard("sdb", "CAMERA", mountPoint("CAMERA"), false, true, false, leftOut));
        const QList<CardVolume> cards = listedCards();
        QCOMPARE(cards.size(), listed ? 1 : 0);
        // Eject finds the card by its mount point alone, whatever else is missing.
        const UDisksCardEjector ejector(m_udisks->udisks());
        const LocalPath folder(m_media.filePath("CAMERA"));
        // In the row without IdType and Drive this is true although the card is not listed, so
        // listing and ejecting are judged separately.
        QCOMPARE(ejector.canEject(folder), !leftOut.contains("MountPoints"));
        if (!listed)
            return;
        QCOMPARE(cards.constFirst().rootPath, m_media.filePath("CAMERA"));
        QCOMPARE(cards.constFirst().label, label);
        QCOMPARE(cards.constFirst().bytesTotal, bytes);
        QVERIFY(ejector.eject(folder).ejected);
        QCOMPARE(m_udisks->ejectSteps(), steps);
    }

    void ejectsOnlyACard_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("a folder on the card") << "CAMERA/DCIM";
        QTest::newRow("another folder") << "elsewhere";
    }
    void ejectsOnlyACard() {
        QFETCH(QString, folder);
        QVERIFY(m_udisks->addCard("sdb", "CAMERA", mountPoint("CAMERA")));
        // The folder really exists, so the refusal comes from its not being a mount point and not
        // from a missing path.
        QVERIFY(QDir().mkpath(m_media.filePath(folder)));
        const UDisksCardEjector ejector(m_udisks->udisks());
        const LocalPath path(m_media.filePath(folder));
        QVERIFY(!ejector.canEject(path));
        const EjectResult result = ejector.eject(path);
        QVERIFY(!result.ejected);
        QVERIFY2(result.text.contains(path.shown()), qPrintable(result.text));
        // The refusal happens before the service is asked to do anything, so the card next to the
        // wrong folder stays mounted.
        QCOMPARE(m_udisks->ejectSteps(), QStringList{});
    }

    // The folder given through a link or with a trailing slash is the same card.
    void ejectsTheCardReachedAnotherWay() {
        QVERIFY(m_udisks->addCard("sdb", "CAMERA", mountPoint("CAMERA")));
        QVERIFY(QFile::link(m_media.filePath("CAMERA"), m_media.filePath("link")));
        const UDisksCardEjector ejector(m_udisks->udisks());
        // One card serves both spellings because canEject changes nothing. The eject through the
        // link has to come last, as it takes the card away.
        QVERIFY(ejector.canEject(LocalPath(m_media.filePath("CAMERA") + "/")));
        QVERIFY(ejector.eject(LocalPath(m_media.filePath("link"))).ejected);
    }
};

// Without UDisks2 on the bus the source says so, so that the storage listing takes over.
class TestCardUDisksAbsent : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void saysItCannotBeAsked() {
        UDisksMock bus;
        // startBus() brings up the bus without the service, where start() in the other class
        // provides both.
        QVERIFY(bus.startBus());
        QVERIFY(!bus.udisks().available());
        const UDisksVolumeSource source(bus.udisks());
        // The result must be nullopt and not an empty list, which would read as "no card inserted"
        // and give no reason to turn to another source.
        QVERIFY(!source.listing());
        QObject receiver;
        QVERIFY(!source.watch(&receiver, [] {}));
        const EjectResult result = UDisksCardEjector(bus.udisks()).eject(LocalPath("/media/card"));
        QVERIFY(!result.ejected);
        QVERIFY(!result.text.isEmpty());
    }
};

// Written out because the QTEST_MAIN macros run one test class and there are two here. The
// application object provides the event loop that D-Bus signals need.
int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    TestCardUDisks present;
    TestCardUDisksAbsent absent;
    // A single | runs both classes even when one fails, and any failure leaves the exit code
    // non-zero. With || a failure in the first would skip the second.
    return QTest::qExec(&present, argc, argv) | QTest::qExec(&absent, argc, argv);
}

#include "test_card_udisks.moc"
