// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/settings_dialog_factory.h"
#include "cards/card_monitor.h"
#include "cards/storage_volume_source.h"
#include "cards/udisks_volume_source.h"
#include "fixtures/dialog_checks.h"
#include "fixtures/fat_card.h"
#include "fixtures/test_services.h"
#include "fixtures/udisks_mock.h"
#include "fixtures/widget_actions.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <map>

// The card the folder field shows, with the system's own ways of finding cards: UDisks2 (a mock
// of the service on a private bus) and the mount table (FAT cards mounted through FUSE). One card,
// then a second, then the first taken out: the field keeps the first card until it goes, then
// says so, and Generate writes nothing anywhere.
class TestCardFolderSources : public QObject {
    Q_OBJECT

    // Card readers a test puts cards into and takes them out of.
    class Readers {
      public:
        virtual ~Readers() = default;
        virtual const VolumeSource& source() const = 0;
        virtual bool insert(const QString& name, const QString& folder) = 0;
        virtual bool remove(const QString& name) = 0;
    };

    class UDisksReaders : public Readers {
      public:
        bool start() {
            if (!m_udisks.start())
                return false;
            m_source = std::make_unique<UDisksVolumeSource>(m_udisks.udisks());
            return true;
        }
        const VolumeSource& source() const override { return *m_source; }
        bool insert(const QString& name, const QString& folder) override {
            return m_udisks.addCard(name, name.toUpper(), QFile::encodeName(folder));
        }
        bool remove(const QString& name) override { return m_udisks.removeCard(name); }

      private:
        UDisksMock m_udisks;
        std::unique_ptr<UDisksVolumeSource> m_source;
    };

    // The kernel's mount table, cut down to the test's own cards, so that a card of the machine's
    // own does not count. The table is there, empty, before the first card: a source that cannot
    // read its table asks the system for every mount instead, and would offer such a card.
    class MountedReaders : public Readers {
      public:
        explicit MountedReaders(const QString& media)
            : m_media(media), m_table(QDir(media).filePath(QStringLiteral("mountinfo"))),
              m_source(MountProbes::kDefaultLimit, m_table) {
            QFile(m_table).open(QIODevice::WriteOnly);
        }
        const VolumeSource& source() const override { return m_source; }
        bool insert(const QString& name, const QString& folder) override {
            m_folders[name] = folder;
            return m_cards[name].mount(folder) && copyTable(folder, true);
        }
        bool remove(const QString& name) override {
            m_cards.erase(name);
            return copyTable(m_folders[name], false);
        }

      private:
        // The test's own mounts as the kernel lists them, once `folder` is listed as mounted or
        // not as `mounted` says: a FUSE driver may finish mounting after its command returned.
        bool copyTable(const QString& folder, bool mounted) const {
            const QByteArray entry = ' ' + QFile::encodeName(folder) + ' ';
            QElapsedTimer waited;
            waited.start();
            QByteArray kernel;
            do {
                QFile table(QStringLiteral("/proc/self/mountinfo"));
                if (!table.open(QIODevice::ReadOnly))
                    return false;
                kernel = table.readAll();
                if (kernel.contains(entry) == mounted)
                    break;
                QThread::msleep(20);
            } while (waited.elapsed() < 10000);
            QFile table(m_table);
            if (!table.open(QIODevice::WriteOnly))
                return false;
            for (const QByteArray& line : kernel.split('\n')) {
                if (line.contains(' ' + QFile::encodeName(m_media) + '/'))
                    table.write(line + '\n');
            }
            return kernel.contains(entry) == mounted;
        }

        QString m_media;
        QString m_table;
        StorageVolumeSource m_source;
        std::map<QString, FatCard> m_cards;
        std::map<QString, QString> m_folders;
    };

    TestServices m_test;
    QTemporaryDir m_media;

    QString folderOf(const QString& name) const { return m_media.filePath(name); }

  private Q_SLOTS:
    void init() {
        startAfresh(m_test);
        QVERIFY(m_media.isValid());
        for (const QString& name : {QStringLiteral("sdb"), QStringLiteral("sdc")}) {
            QDir(folderOf(name)).removeRecursively();
            QVERIFY(QDir().mkpath(folderOf(name)));
        }
    }

    void cardShownStaysUntilItLeaves_data() {
        QTest::addColumn<bool>("udisks");
        QTest::newRow("UDisks2") << true;
        QTest::newRow("mount table") << false;
    }
    void cardShownStaysUntilItLeaves() {
        QFETCH(bool, udisks);
        std::unique_ptr<Readers> readers;
        if (udisks) {
            auto service = std::make_unique<UDisksReaders>();
            QVERIFY2(service->start(), "dbus-daemon and python3-dbusmock are needed "
                                       "(bash scripts/install-deps)");
            readers = std::move(service);
        } else {
            if (!FatCard::unavailable().isEmpty())
                QSKIP(qPrintable(QStringLiteral("No FAT card: ") + FatCard::unavailable()));
            readers = std::make_unique<MountedReaders>(m_media.path());
        }
        // A FAT card of the machine's own, outside the test's readers, which the window must
        // not take for one of them.
        QTemporaryDir elsewhere;
        FatCard machinesCard;
        if (!udisks)
            QVERIFY(machinesCard.mount(elsewhere.path()));
        Services services = m_test.services();
        services.volumes = &readers->source();
        const auto dialog = createSettingsDialog(SetupChoice::Camera, 4, services);
        dialog->show();
        const auto reread = [&dialog] { dialog->findChild<CardMonitor*>()->refresh(); };
        const QString first = QDir::toNativeSeparators(folderOf("sdb"));

        QVERIFY(readers->insert("sdb", folderOf("sdb")));
        reread();
        QTRY_COMPARE(folderField(*dialog)->text(), first);
        QVERIFY(readers->insert("sdc", folderOf("sdc")));
        reread();
        QTRY_COMPARE(dialog->findChild<CardMonitor*>()->cards().size(), 2);
        QCOMPARE(folderField(*dialog)->text(), first);

        QVERIFY(readers->remove("sdb"));
        reread();
        QTRY_COMPARE(folderField(*dialog)->text(), QString());
        QVERIFY(!folderField(*dialog)->placeholderText().isEmpty());
        const QStringList homeBefore = QDir::home().entryList(QDir::Files | QDir::Hidden);
        press(dialog->findChild<QPushButton*>(QStringLiteral("1")));
        QCOMPARE(m_test.messages.texts.size(), 1);
        QVERIFY2(m_test.messages.texts.constFirst().contains("was removed"),
                 qPrintable(m_test.messages.texts.constFirst()));
        QCOMPARE(QDir::home().entryList(QDir::Files | QDir::Hidden), homeBefore);
        for (const QString& name : {QStringLiteral("sdb"), QStringLiteral("sdc")})
            QVERIFY(!QFile::exists(QDir(folderOf(name)).filePath(QStringLiteral("menu.dat"))));
    }
};

QTEST_MAIN(TestCardFolderSources)
#include "test_card_folder_sources.moc"
