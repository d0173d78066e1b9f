// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_volumes.h"
#include "common/text_table.h"
#include "fixtures/dialog_checks.h"
#include "fixtures/dialog_kinds.h"
#include "fixtures/held_writes.h"
#include "fixtures/sample_settings.h"
#include "fixtures/test_card.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

namespace {
// A card that returns the written file with its first byte changed, or cannot be read at all.
class GarblingCard : public CardReadBack {
  public:
    explicit GarblingCard(bool readable) : m_readable(readable) {}
    SmallFile read(const WriteFolder& folder, const QString& fileName,
                   qint64 limit) const override {
        SmallFile file = folder.readBack(fileName, limit);
        if (!m_readable) {
            file.status = SmallFile::Status::Unreadable;
            file.error = SystemError{EIO};
        } else if (!file.bytes.isEmpty()) {
            file.bytes[0] = char(file.bytes.at(0) ^ 0x01);
        }
        return file;
    }

  private:
    bool m_readable;
};

QPushButton* generateButton(SettingsDialog& dialog, int kind) {
    return dialog.control<QPushButton>(generateId(kind));
}
} // namespace

// The card write as the user meets it: the window stays alive while the card takes its time,
// and the message after it says where the file went and what to do next.
class TestCardWrite : public QObject {
    Q_OBJECT

    TestServices m_test;
    TestCard m_card;

    std::unique_ptr<SettingsDialog> openFilled(int kind, const Services& services,
                                               const QString& folder) {
        auto dialog = openOnCard(kind, oneModelPerDialog(kind).first(), services, folder);
        for (const DialogEntry& entry : requiredEntries(kind)) {
            if (!perform(*dialog, entry))
                return nullptr;
        }
        dialog->show();
        return dialog;
    }

    static void addKinds() {
        QTest::addColumn<int>("kind");
        for (int kind : {Camera, Mms, Smtp})
            QTest::newRow(kindName(kind)) << kind;
    }

  private Q_SLOTS:
    void init() {
        startAfresh(m_test);
        QVERIFY(m_card.empty());
    }

    // A write the card holds up: the window keeps answering, says after a moment that it is
    // writing, takes no second write, and a close waits for the end and the message.
    void windowAnswersWhileTheCardWrites_data() { addKinds(); }
    void windowAnswersWhileTheCardWrites() {
        QFETCH(int, kind);
        HeldWrites held;
        Services services = m_test.services();
        services.writes = &held;
        const auto dialog = openFilled(kind, services, m_card.path());
        QVERIFY(dialog);
        // A failed check must not leave the window waiting for a write held for ever.
        const auto releaseAtEnd = qScopeGuard([&held] { held.release(); });

        generateButton(*dialog, kind)->click();
        QTRY_COMPARE(held.started.load(), 1);
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents();
        QVERIFY2(turn.elapsed() < 100, qPrintable(QString::number(turn.elapsed())));
        QVERIFY(dialog->isWriting());

        generateButton(*dialog, kind)->click();
        QTest::keyClick(dialog.get(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->findChild<QProgressDialog*>() &&
                                     dialog->findChild<QProgressDialog*>()->isVisible(),
                                 3000);
        QCOMPARE(held.started.load(), 1);
        QVERIFY(m_test.messages.texts.isEmpty());

        dialog->close();
        QVERIFY(dialog->isVisible());
        QVERIFY(!QFile::exists(QDir(m_card.path()).filePath(fileName(kind))));

        held.release();
        QTRY_VERIFY(!dialog->isWriting());
        QCOMPARE(m_test.messages.texts.size(), 1);
        QVERIFY(!m_card.file(fileName(kind)).isEmpty());
        QVERIFY(!dialog->isVisible());
        QVERIFY(!dialog->findChild<QProgressDialog*>());
    }

    // Where the file went decides the words below the success message: a card by its name,
    // with Eject where this computer can eject it, or a plain folder to copy the file from.
    void messageSaysWhereTheFileWent_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("detected");   // the folder is a card the program found
        QTest::addColumn<bool>("ejectable");  // and this computer can eject it
        QTest::addColumn<bool>("takesOffer"); // the user presses Eject
        for (int kind : {Camera, Mms, Smtp}) {
            const char* name = kindName(kind);
            QTest::addRow("%s: a folder that is no card", name) << kind << false << false << false;
            QTest::addRow("%s: a card this computer cannot eject", name)
                << kind << true << false << false;
            QTest::addRow("%s: a card, Eject pressed", name) << kind << true << true << true;
            QTest::addRow("%s: a card, OK pressed", name) << kind << true << true << false;
        }
    }
    void messageSaysWhereTheFileWent() {
        QFETCH(int, kind);
        QFETCH(bool, detected);
        QFETCH(bool, ejectable);
        QFETCH(bool, takesOffer);
        if (detected)
            m_test.volumes.mounted = {mountedCard(m_card.path(), QStringLiteral("TRAIL"))};
        // The window hands the ejector the folder as it shows it, with the system's separators.
        const QString shownFolder = QDir::toNativeSeparators(m_card.path());
        if (ejectable)
            m_test.ejector.ejectable = {shownFolder};
        m_test.messages.takesOffers = takesOffer;
        const auto dialog = openFilled(kind, m_test.services(), m_card.path());
        QVERIFY(dialog);
        press(generateButton(*dialog, kind));

        QVERIFY(!m_card.file(fileName(kind)).isEmpty());
        const QString detail = m_test.messages.details.value(0);
        if (!detected) {
            const QString path =
                QDir::toNativeSeparators(QDir(m_card.path()).filePath(fileName(kind)));
            QVERIFY2(detail.contains(path), qPrintable(detail));
            QVERIFY2(detail.contains(QStringLiteral("not the top folder of a memory card")),
                     qPrintable(detail));
        } else {
            QVERIFY2(detail.contains(QStringLiteral("TRAIL (7.9 GB)")), qPrintable(detail));
        }
        QVERIFY2(detail.contains(detected ? QStringLiteral("read back from the card and checked")
                                          : QStringLiteral("read back and checked")),
                 qPrintable(detail));
        QCOMPARE(m_test.messages.offers.size(), ejectable ? 1 : 0);
        QCOMPARE(m_test.ejector.ejected, takesOffer ? QStringList{shownFolder} : QStringList());
        QCOMPARE(m_test.messages.texts.size(), takesOffer ? 2 : 1);
        if (takesOffer)
            QVERIFY2(m_test.messages.texts.last().contains(QStringLiteral("can be removed now")),
                     qPrintable(m_test.messages.texts.last()));
    }

    // A folder typed by hand that is a card's top folder is named as that card after the write,
    // also when the last listing missed the card (a card whose driver stalled, say, is left out
    // of a listing until it answers again).
    void typedCardFolderMissedByTheLastListing_data() { addKinds(); }
    void typedCardFolderMissedByTheLastListing() {
        QFETCH(int, kind);
        const auto dialog = openFilled(kind, m_test.services(), m_card.path());
        QVERIFY(dialog);
        m_test.volumes.mounted = {mountedCard(m_card.path(), QStringLiteral("TRAIL"))};
        press(generateButton(*dialog, kind));
        QCOMPARE(m_test.messages.texts.size(), 1);
        const QString detail = m_test.messages.details.value(0);
        QVERIFY2(detail.contains(QStringLiteral("TRAIL (7.9 GB)")), qPrintable(detail));
        QVERIFY2(!detail.contains(QStringLiteral("not the top folder")), qPrintable(detail));
    }

    // A card that gives back other bytes than were written, or none, is no success: the window
    // says that the card may be failing and offers nothing else.
    void cardThatGivesBackOtherBytes_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("readable");
        for (int kind : {Camera, Mms, Smtp}) {
            QTest::addRow("%s: other bytes", kindName(kind)) << kind << true;
            QTest::addRow("%s: a read error", kindName(kind)) << kind << false;
        }
    }
    void cardThatGivesBackOtherBytes() {
        QFETCH(int, kind);
        QFETCH(bool, readable);
        const GarblingCard card(readable);
        m_test.volumes.mounted = {mountedCard(m_card.path(), QStringLiteral("TRAIL"))};
        Services services = m_test.services();
        services.readBack = &card;
        const auto dialog = openFilled(kind, services, m_card.path());
        QVERIFY(dialog);
        press(generateButton(*dialog, kind));
        QCOMPARE(m_test.messages.texts.size(), 1);
        const QString said = m_test.messages.texts.constFirst();
        QVERIFY2(said.contains(readable ? QStringLiteral("gave back different bytes")
                                        : QStringLiteral("could not be read back")),
                 qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("try another card")), qPrintable(said));
        QCOMPARE(m_test.messages.details.value(0), QString());
        QVERIFY(m_test.messages.offers.isEmpty());
    }

    // A write the card refuses says so, and nothing about where the file went.
    void failedWriteSaysOnlyWhy() {
        const auto dialog = openFilled(Mms, m_test.services(),
                                       QDir(m_card.path()).filePath(QStringLiteral("missing")));
        QVERIFY(dialog);
        press(generateButton(*dialog, Mms));
        QCOMPARE(m_test.messages.texts.size(), 1);
        QCOMPARE(m_test.messages.details.value(0), QString());
        QVERIFY(m_test.messages.offers.isEmpty());
    }
};

QTEST_MAIN(TestCardWrite)
#include "test_card_write.moc"
