// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/settings_dialog_factory.h"
#include "camera/menu_format.h"
#include "cards/card_monitor.h"
#include "cards/udisks_card_ejector.h"
#include "cards/udisks_volume_source.h"
#include "fixtures/dialog_checks.h"
#include "fixtures/held_writes.h"
#include "fixtures/test_services.h"
#include "fixtures/udisks_mock.h"
#include "fixtures/widget_actions.h"
#include "fixtures/write_faults.h"
#include "gui/folder_section.h"

#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

// Every card at once from the window, with the cards and Eject of a mock UDisks2: one Generate
// writes each card through the checked write, a card that fails is named with its reason while
// the others hold the file, Eject all ejects only those written, and a card put in during the
// run is named as not written.
class TestCardBatch : public QObject {
    Q_OBJECT

    TestServices m_test;
    QTemporaryDir m_media;
    std::unique_ptr<UDisksMock> m_udisks;
    std::unique_ptr<UDisksVolumeSource> m_source;
    std::unique_ptr<UDisksCardEjector> m_ejector;

    QString folderOf(const QString& name) const { return m_media.filePath(name); }

    static QByteArray fileIn(const QString& folder) {
        QFile file(QDir(folder).filePath(QStringLiteral("menu.dat")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool insert(const QString& name, const QString& folder) {
        return m_udisks->addCard(name, name.toUpper(), QFile::encodeName(folder));
    }

    std::unique_ptr<QDialog> openDialog(CardWriteRunner* writes = nullptr) {
        Services services = m_test.services();
        services.volumes = m_source.get();
        services.ejector = m_ejector.get();
        if (writes)
            services.writes = writes;
        auto dialog = createSettingsDialog(SetupChoice::Camera, 4, services);
        dialog->show();
        return dialog;
    }

    static void waitForCards(QDialog& dialog, int count) {
        dialog.findChild<CardMonitor*>()->refresh();
        QTRY_COMPARE(dialog.findChild<CardMonitor*>()->cards().size(), count);
    }

    static QStringList menuTexts(QDialog& dialog) {
        QStringList texts;
        const auto* cards =
            dialog.findChild<QToolButton*>(QString::number(FolderSection::kCardsButtonId));
        for (const QAction* action : cards->menu()->actions()) {
            if (!action->isSeparator())
                texts << action->text();
        }
        return texts;
    }

    // Chooses the entry of the Cards list whose text is `text`.
    static void chooseCards(QDialog& dialog, const QString& text) {
        const auto* cards =
            dialog.findChild<QToolButton*>(QString::number(FolderSection::kCardsButtonId));
        for (QAction* action : cards->menu()->actions()) {
            if (action->text() == text) {
                action->trigger();
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no entry \"%1\" in %2")
                             .arg(text, menuTexts(dialog).join(QStringLiteral(", ")))));
    }

    static void generate(QDialog& dialog) {
        press(dialog.findChild<QPushButton*>(QStringLiteral("1")));
    }

  private Q_SLOTS:
    void init() {
        startAfresh(m_test);
        QVERIFY(m_media.isValid());
        m_udisks = std::make_unique<UDisksMock>();
        QVERIFY2(m_udisks->start(), "dbus-daemon and python3-dbusmock are needed "
                                    "(bash scripts/install-deps)");
        m_source = std::make_unique<UDisksVolumeSource>(m_udisks->udisks());
        m_ejector = std::make_unique<UDisksCardEjector>(m_udisks->udisks());
        for (const QString& name :
             {QStringLiteral("sdb"), QStringLiteral("sdc"), QStringLiteral("sde")}) {
            QDir(folderOf(name)).removeRecursively();
            QVERIFY(QDir().mkpath(folderOf(name)));
        }
    }
    void cleanup() {
        m_ejector.reset();
        m_source.reset();
        m_udisks.reset();
    }

    // Three cards, the third turned read-only after it was listed, as the system does with a
    // card whose writes fail.
    void writesEveryCardAndNamesTheOneThatFailed() {
        FullCard locked;
        if (!locked.isAvailable())
            QSKIP(FullCard::kUnavailable);
        QVERIFY(insert("sdb", folderOf("sdb")));
        QVERIFY(insert("sdc", folderOf("sdc")));
        QVERIFY(insert("sdd", locked.folder()));
        m_test.messages.takesOffers = true;
        const auto dialog = openDialog();
        waitForCards(*dialog, 3);
        chooseCards(*dialog, QStringLiteral("All cards (3)"));
        QCOMPARE(folderField(*dialog)->text(), QStringLiteral("All cards (3)"));
        QVERIFY(locked.makeReadOnly());

        generate(*dialog);
        const QByteArray written = fileIn(folderOf("sdb"));
        QCOMPARE(written.size(), kMenuFileSize);
        QCOMPARE(fileIn(folderOf("sdc")), written);
        QVERIFY(fileIn(locked.folder()).isEmpty());

        QCOMPARE(m_test.messages.texts.size(), 2);
        const QString text = m_test.messages.texts.at(0);
        QVERIFY2(text.contains("2 of 3 cards were written and checked.") &&
                     text.contains("Write these cards again: SDD (7.9 GB)."),
                 qPrintable(text));
        // The cards in the order of their folders, which the temporary folders leave to chance.
        QStringList lines = m_test.messages.details.at(0).split('\n');
        lines.sort();
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), QStringLiteral("SDB (7.9 GB): written and checked"));
        QCOMPARE(lines.at(1), QStringLiteral("SDC (7.9 GB): written and checked"));
        QVERIFY2(lines.at(2).startsWith("SDD (7.9 GB): failed. ") &&
                     lines.at(2).contains("read-only"),
                 qPrintable(lines.at(2)));

        // Eject all: the two cards written, not the one to redo, which stays in the reader.
        QCOMPARE(m_test.messages.offers, QStringList{QStringLiteral("Eject all")});
        QCOMPARE(m_udisks->ejectSteps(),
                 (QStringList{"Unmount sdb", "PowerOff sdb", "Unmount sdc", "PowerOff sdc"}));
        QCOMPARE(m_test.messages.texts.at(1),
                 QStringLiteral("The card SDB (7.9 GB) was ejected and can be removed now.\n"
                                "The card SDC (7.9 GB) was ejected and can be removed now."));
    }

    void cardPutInDuringTheRunIsNotWritten() {
        QVERIFY(insert("sdb", folderOf("sdb")));
        QVERIFY(insert("sdc", folderOf("sdc")));
        HeldWrites held;
        const auto dialog = openDialog(&held);
        waitForCards(*dialog, 2);
        chooseCards(*dialog, QStringLiteral("All cards (2)"));

        dialog->findChild<QPushButton*>(QStringLiteral("1"))->click();
        QTRY_COMPARE(held.started.load(), 1);
        QVERIFY(insert("sde", folderOf("sde")));
        waitForCards(*dialog, 3);
        held.release();
        settle(dialog.get());

        QVERIFY(!fileIn(folderOf("sdb")).isEmpty());
        QVERIFY(!fileIn(folderOf("sdc")).isEmpty());
        QVERIFY(fileIn(folderOf("sde")).isEmpty());
        QCOMPARE(m_test.messages.texts.size(), 1);
        QVERIFY2(m_test.messages.texts.at(0).contains("2 of 2 cards were written and checked.") &&
                     !m_test.messages.texts.at(0).contains("again"),
                 qPrintable(m_test.messages.texts.at(0)));
        QCOMPARE(m_test.messages.details.at(0).split('\n').last(),
                 QStringLiteral("SDE (7.9 GB): not written, it was put in during the run. "
                                "Generate again to write it."));
        // Not asked to eject: the offer was declined.
        QVERIFY(m_udisks->ejectSteps().isEmpty());
    }

    // One card chosen among several is the single write it always was; with one card there is
    // no batch to offer.
    void oneCardStaysASingleWrite() {
        QVERIFY(insert("sdb", folderOf("sdb")));
        const auto dialog = openDialog();
        waitForCards(*dialog, 1);
        QCOMPARE(menuTexts(*dialog), QStringList{QStringLiteral("SDB (7.9 GB)")});
        QVERIFY(insert("sdc", folderOf("sdc")));
        waitForCards(*dialog, 2);
        QCOMPARE(menuTexts(*dialog),
                 (QStringList{"SDB (7.9 GB)", "SDC (7.9 GB)", "All cards (2)"}));

        chooseCards(*dialog, QStringLiteral("SDC (7.9 GB)"));
        generate(*dialog);
        QVERIFY(fileIn(folderOf("sdb")).isEmpty());
        QCOMPARE(fileIn(folderOf("sdc")).size(), kMenuFileSize);
        QCOMPARE(m_test.messages.details,
                 QStringList{QStringLiteral("The file is on the card SDC (7.9 GB), in %1. It was "
                                            "read back from the card and checked.")
                                 .arg(QDir::toNativeSeparators(folderOf("sdc")))});
        QCOMPARE(m_test.messages.offers, QStringList{QStringLiteral("Eject")});
    }

    // The field follows the cards while it shows them all, and gives way to the default once
    // fewer than two are left.
    void allCardsFollowTheReaders() {
        QVERIFY(insert("sdb", folderOf("sdb")));
        QVERIFY(insert("sdc", folderOf("sdc")));
        const auto dialog = openDialog();
        waitForCards(*dialog, 2);
        chooseCards(*dialog, QStringLiteral("All cards (2)"));
        QVERIFY(insert("sde", folderOf("sde")));
        waitForCards(*dialog, 3);
        QCOMPARE(folderField(*dialog)->text(), QStringLiteral("All cards (3)"));
        QVERIFY(m_udisks->removeCard("sdb"));
        QVERIFY(m_udisks->removeCard("sdc"));
        waitForCards(*dialog, 1);
        QCOMPARE(folderField(*dialog)->text(), QDir::toNativeSeparators(folderOf("sde")));
    }
};

QTEST_MAIN(TestCardBatch)
#include "test_card_batch.moc"
