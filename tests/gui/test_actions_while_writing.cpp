// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/dialog_kinds.h"
#include "fixtures/fake_volumes.h"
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

// What the user meets while a card write runs and right after it: Default waits its turn, the
// busy note comes only after a moment and says what the window is busy with, and the message
// after the write says what happened, then where the file went, in these words.
class TestActionsWhileWriting : public QObject {
    Q_OBJECT

    TestServices m_test;
    TestCard m_card;

    std::unique_ptr<SettingsDialog> openFilled(int kind, int model, const Services& services) {
        auto dialog = openOnCard(kind, model, services, m_card.path());
        for (const DialogEntry& entry : requiredEntries(kind)) {
            if (!perform(*dialog, entry))
                return nullptr;
        }
        dialog->show();
        return dialog;
    }

    static QProgressDialog* shownBusyNote(SettingsDialog& dialog) {
        auto* note = dialog.findChild<QProgressDialog*>();
        return note && note->isVisible() ? note : nullptr;
    }

  private Q_SLOTS:
    void init() {
        startAfresh(m_test);
        useInterfaceLanguage(m_test, kLanguageEnglish);
        QVERIFY(m_card.empty());
    }

    // Default pressed while Generate's write runs asks nothing and changes nothing: the values
    // the write took stay in the window, and the card gets the one file Generate wrote.
    void defaultWaitsForTheWrite() {
        HeldWrites held;
        Services services = m_test.services();
        services.writes = &held;
        const int model = 3;
        const auto dialog = openFilled(Camera, model, services);
        QVERIFY(dialog);
        const auto releaseAtEnd = qScopeGuard([&held] { held.release(); });
        auto* mode = qobject_cast<QComboBox*>(fieldControl(*dialog, QStringLiteral("mode")));
        QVERIFY(perform(*dialog, {QStringLiteral("mode"), 0, QStringLiteral("1")}));

        dialog->control<QPushButton>(generateId(Camera))->click();
        QTRY_COMPARE(held.started.load(), 1);
        dialog->control<QPushButton>(CameraControlIds{}.defaultButton)->click();
        QVERIFY(m_test.messages.questions.isEmpty());
        QCOMPARE(mode->currentIndex(), 1);

        held.release();
        QTRY_VERIFY(!dialog->isWriting());
        QCOMPARE(held.started.load(), 1);
        QCOMPARE(m_test.messages.texts,
                 QStringList{QStringLiteral("Camera menu configuration file is generated")});
        QCOMPARE(m_card.file(), commandLineFile(Camera, model, {QStringLiteral("mode=video")}));
        QCOMPARE(mode->currentIndex(), 1);
    }

    // The note waits a moment, so that a quick write does not flash it, then names what the
    // window is busy with, and goes when the write ends.
    void busyNoteAfterAMoment_data() {
        QTest::addColumn<int>("kind");
        for (int kind : {Camera, Mms, Smtp})
            QTest::newRow(kindName(kind)) << kind;
    }
    void busyNoteAfterAMoment() {
        QFETCH(int, kind);
        HeldWrites held;
        Services services = m_test.services();
        services.writes = &held;
        const auto dialog = openFilled(kind, oneModelPerDialog(kind).last(), services);
        QVERIFY(dialog);
        const auto releaseAtEnd = qScopeGuard([&held] { held.release(); });

        QElapsedTimer sinceGenerate;
        sinceGenerate.start();
        dialog->control<QPushButton>(generateId(kind))->click();
        QVERIFY(!shownBusyNote(*dialog));
        while (!shownBusyNote(*dialog) && sinceGenerate.elapsed() < 5000)
            QTest::qWait(5);
        QProgressDialog* note = shownBusyNote(*dialog);
        QVERIFY2(note, "no busy note within 5 s of a write that does not end");
        // 400 ms, which a timer may cut short by a twentieth.
        QVERIFY2(sinceGenerate.elapsed() >= 380,
                 qPrintable(QString::number(sinceGenerate.elapsed())));
        QCOMPARE(note->labelText(), QStringLiteral("Writing to the card…"));
        QCOMPARE(note->windowTitle(), dialog->windowTitle());
        QCOMPARE(note->windowModality(), Qt::WindowModal);
        QVERIFY(m_test.messages.texts.isEmpty());

        held.release();
        QTRY_VERIFY(!dialog->isWriting());
        QVERIFY(!dialog->findChild<QProgressDialog*>());
        QCOMPARE(m_test.messages.texts.size(), 1);
    }

    // The words after a write: what was made, then where it is and what to do next.
    void successLineWordsAndOrder_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("made");
        QTest::addColumn<int>("where"); // 0: a plain folder, 1: a card, 2: a card it can eject
        const QList<std::tuple<const char*, int, int, QString>> kinds{
            {"camera", Camera, 3, QStringLiteral("Camera menu configuration file is generated")},
            {"C140 camera", Camera, 4, QStringLiteral("Configuration file is generated")},
            {"MMS", Mms, oneModelPerDialog(Mms).last(),
             QStringLiteral("MMS configuration file (URL|APN|Gateway|Port ...) has been "
                            "generated")},
            {"SMTP", Smtp, oneModelPerDialog(Smtp).last(),
             QStringLiteral("SMTP configuration file has been generated")}};
        for (const auto& [name, kind, model, made] : kinds) {
            QTest::addRow("%s, a plain folder", name) << kind << model << made << 0;
            QTest::addRow("%s, a card", name) << kind << model << made << 1;
            QTest::addRow("%s, a card it can eject", name) << kind << model << made << 2;
        }
    }
    void successLineWordsAndOrder() {
        QFETCH(int, kind);
        QFETCH(int, model);
        QFETCH(QString, made);
        QFETCH(int, where);
        const QString folder = QDir::toNativeSeparators(m_card.path());
        if (where > 0)
            m_test.volumes.mounted = {mountedCard(m_card.path(), QStringLiteral("TRAIL"))};
        if (where > 1)
            m_test.ejector.ejectable = {folder};
        const auto dialog = openFilled(kind, model, m_test.services());
        QVERIFY(dialog);
        press(dialog->control<QPushButton>(generateId(kind)));

        const QString path = QDir::toNativeSeparators(QDir(m_card.path()).filePath(fileName(kind)));
        const QString detail =
            where == 0
                ? QStringLiteral("The file was written to %1, read back and checked. This folder "
                                 "is not the top folder of a memory card: copy the file to the "
                                 "top folder of the camera's card.")
                      .arg(path)
                : QStringLiteral("The file is on the card TRAIL (7.9 GB), in %1. It was read "
                                 "back from the card and checked.")
                      .arg(folder);
        QCOMPARE(m_test.messages.texts, QStringList{made});
        QCOMPARE(m_test.messages.details, QStringList{detail});
        QCOMPARE(m_test.messages.offers,
                 where == 2 ? QStringList{QStringLiteral("Eject")} : QStringList());
    }
};

QTEST_MAIN(TestActionsWhileWriting)
#include "test_actions_while_writing.moc"
