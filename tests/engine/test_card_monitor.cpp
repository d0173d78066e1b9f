// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_monitor.h"
#include "fixtures/fake_volumes.h"

#include <QSignalSpy>
#include <QTest>

// A source that says when its volumes change, as UDisks2 does.
class WatchingVolumeSource : public FakeVolumeSource {
  public:
    // Keeps just one receiver and callback, so a second call replaces the first. Returning true
    // tells the monitor that it will be told of changes.
    bool watch(QObject* receiver, const std::function<void()>& changed) const override {
        m_receiver = receiver;
        m_changed = changed;
        return true;
    }
    // The callback is queued: it runs later, from the event loop of the receiver's thread, and
    // never inside tell(). Call watch() first and keep the receiver alive, since the pointer is
    // not owned.
    void tell() const { QMetaObject::invokeMethod(m_receiver, m_changed, Qt::QueuedConnection); }

  private:
    // Mutable because watch() is const in the interface yet has to remember who listens.
    mutable QObject* m_receiver = nullptr;
    mutable std::function<void()> m_changed;
};

// The monitor tells its window when cards come and go, and only then.
class TestCardMonitor : public QObject {
    Q_OBJECT

    static QStringList paths(const QList<CardVolume>& cards) {
        QStringList found;
        for (const CardVolume& card : cards)
            found << card.rootPath;
        return found;
    }

  private Q_SLOTS:
    void readsTheCardsAtOnce() {
        FakeVolumeSource source;
        source.mounted = {mountedCard("/media/anna/CAMERA", "CAMERA")};
        const CardMonitor monitor(source);
        // No event loop turns before this check, so the constructor itself must have taken in the
        // first listing.
        QCOMPARE(paths(monitor.cards()), QStringList{"/media/anna/CAMERA"});
    }

    // Each step changes the mounted volumes, then the monitor reads them again.
    void reportsChangesOnly_data() {
        QTest::addColumn<QList<MountedVolume>>("before");
        QTest::addColumn<QList<MountedVolume>>("after");
        QTest::addColumn<bool>("changed");

        const MountedVolume card = mountedCard("/media/anna/CAMERA", "CAMERA");
        const MountedVolume other = mountedCard("/media/anna/OTHER", "OTHER");
        // Differs from card in the write flag alone, so a comparison by path or label would miss
        // the change.
        MountedVolume locked = card;
        locked.writable = false;
        MountedVolume relabelled = card;
        relabelled.label = "TRAIL";
        MountedVolume system;
        system.rootPath = "/";
        system.fileSystemType = "ext4";
        system.ready = system.writable = system.systemRoot = true;
        using Volumes = QList<MountedVolume>;
        QTest::newRow("card inserted") << Volumes{} << Volumes{card} << true;
        QTest::newRow("card pulled") << Volumes{card} << Volumes{} << true;
        QTest::newRow("second card inserted") << Volumes{card} << Volumes{card, other} << true;
        QTest::newRow("nothing happened") << Volumes{card} << Volumes{card} << false;
        QTest::newRow("same cards, other mount order")
            << Volumes{card, other} << Volumes{other, card} << false;
        QTest::newRow("a volume that is no card mounted")
            << Volumes{card} << Volumes{card, system} << false;
        QTest::newRow("card locked") << Volumes{card} << Volumes{locked} << true;
        QTest::newRow("card formatted with another label")
            << Volumes{card} << Volumes{relabelled} << true;
    }
    void reportsChangesOnly() {
        QFETCH(QList<MountedVolume>, before);
        QFETCH(QList<MountedVolume>, after);
        QFETCH(bool, changed);
        FakeVolumeSource source;
        source.mounted = before;
        CardMonitor monitor(source);
        // The spy is attached after the constructor, so the first reading is not counted and one
        // signal can only stem from the swap to "after".
        QSignalSpy spy(&monitor, &CardMonitor::cardsChanged);
        source.mounted = after;
        monitor.refresh();
        // Read without turning the event loop: refresh() must have emitted before it returns.
        QCOMPARE(spy.count(), changed ? 1 : 0);
        // Holds for the silent rows too: with the system volume added, the list must still be the
        // one card.
        QCOMPARE(monitor.cards(), cardVolumes(after));
    }

    // Nobody calls refresh() while a window waits for the user: the monitor polls by itself.
    void pollsWithoutBeingAsked() {
        FakeVolumeSource source;
        CardMonitor monitor(source);
        QSignalSpy spy(&monitor, &CardMonitor::cardsChanged);
        source.mounted = {mountedCard("/media/anna/CAMERA", "CAMERA")};
        // The wait turns the event loop, which lets the poll timer fire, and ends at the first
        // signal. Three intervals leave room for a late poll.
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, CardMonitor::kPollMilliseconds * 3);
        QCOMPARE(paths(monitor.cards()), QStringList{"/media/anna/CAMERA"});
    }

    // A source that tells of changes is listened to, not asked again and again.
    void listensToASourceThatTells() {
        WatchingVolumeSource source;
        CardMonitor monitor(source);
        QSignalSpy spy(&monitor, &CardMonitor::cardsChanged);
        source.mounted = {mountedCard("/media/anna/CAMERA", "CAMERA")};
        // One and a half intervals: a polling monitor would have asked after one and raised the
        // count to 1.
        QTest::qWait(CardMonitor::kPollMilliseconds * 3 / 2);
        QCOMPARE(spy.count(), 0);
        source.tell();
        // The wait delivers the queued call. It lasts less than one interval, so the signal is due
        // to tell() and not to a slow poll.
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, CardMonitor::kPollMilliseconds / 2);
        QCOMPARE(paths(monitor.cards()), QStringList{"/media/anna/CAMERA"});
    }
};

// Runs the tests under a QCoreApplication, which gives timers and queued calls an event loop
// without needing a display.
QTEST_GUILESS_MAIN(TestCardMonitor)
#include "test_card_monitor.moc"
