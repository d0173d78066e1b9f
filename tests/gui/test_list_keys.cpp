// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/main_window.h"
#include "app/ui/settings_dialog_factory.h"
#include "fixtures/dialog_kinds.h"
#include "fixtures/sample_settings.h"
#include "fixtures/test_card.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The keys a keyboard user works a list with besides its letters: Alt+Down, Alt+Up and F4 open
// it, as on Windows, without changing its entry; the arrows pick the entry before or after (and
// what the entry unlocks follows); Escape on an open list closes the list and not the window;
// Enter on it takes the entry and does not Generate; and Alt with a label's letter reaches its
// list.
class TestListKeys : public QObject {
    Q_OBJECT

    TestServices m_test;
    TestCard m_card;

    std::unique_ptr<SettingsDialog> openShown(int kind, int model) {
        auto dialog = openOnCard(kind, model, m_test.services(), m_card.path());
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            return nullptr;
        return dialog;
    }

    static QComboBox* listOf(QWidget& dialog, const char* key) {
        return qobject_cast<QComboBox*>(fieldControl(dialog, QLatin1String(key)));
    }

    // Whether the user can change the field: a locked text field shows its value read-only.
    static bool isLocked(QWidget* field) {
        auto* text = qobject_cast<QLineEdit*>(field);
        return !field->isEnabled() || (text && text->isReadOnly());
    }

    static bool focusOn(QWidget* widget) {
        widget->activateWindow();
        widget->setFocus(Qt::OtherFocusReason);
        return QTest::qWaitFor([widget] { return widget->hasFocus(); });
    }

    static void addOpeners() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("opener"); // 0: Alt+Down, 1: F4, 2: Alt+Up
        for (int kind : {Camera, Mms, Smtp}) {
            for (const auto& [opener, name] : {std::pair{0, "Alt+Down"}, {1, "F4"}, {2, "Alt+Up"}})
                QTest::addRow("%s, %s", kindName(kind), name)
                    << kind << QStringLiteral("mode") << opener;
        }
    }

    static void open(QComboBox* list, int opener) {
        if (opener == 1)
            QTest::keyClick(list, Qt::Key_F4);
        else
            QTest::keyClick(list, opener == 0 ? Qt::Key_Down : Qt::Key_Up, Qt::AltModifier);
    }

  private Q_SLOTS:
    void init() {
        startAfresh(m_test);
        useInterfaceLanguage(m_test, kLanguageEnglish);
    }

    // Opened from the keyboard, Escape closes the list and leaves both the entry and the window
    // as they were.
    void keyOpensAndEscapeClosesTheList_data() { addOpeners(); }
    void keyOpensAndEscapeClosesTheList() {
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(int, opener);
        const auto dialog = openShown(kind, oneModelPerDialog(kind).last());
        QVERIFY(dialog);
        QComboBox* list = listOf(*dialog, qPrintable(key));
        QVERIFY(list);
        // At its last entry, where Up alone would pick the one before.
        choose(list, list->count() - 1);
        const int before = list->currentIndex();
        QVERIFY(focusOn(list));

        open(list, opener);
        QTRY_VERIFY(list->view()->isVisible());
        QTest::keyClick(list->view(), Qt::Key_Escape);
        QTRY_VERIFY(!list->view()->isVisible());
        QCOMPARE(list->currentIndex(), before);
        QVERIFY(dialog->isVisible());
        QVERIFY(m_test.messages.texts.isEmpty());
    }

    // Down and Enter in the open list take the next entry: the list changes, what the entry
    // unlocks unlocks, and Enter, which means Generate in the dialog, writes nothing.
    void enterInTheOpenListTakesTheEntry_data() {
        QTest::addColumn<int>("kind");
        for (int kind : {Camera, Mms, Smtp})
            QTest::newRow(kindName(kind)) << kind;
    }
    void enterInTheOpenListTakesTheEntry() {
        QFETCH(int, kind);
        const auto dialog = openShown(kind, oneModelPerDialog(kind).last());
        QVERIFY(dialog);
        QComboBox* list = listOf(*dialog, "mode");
        QVERIFY(focusOn(list));
        const int before = list->currentIndex();
        QVERIFY(before + 1 < list->count());

        open(list, 0);
        QTRY_VERIFY(list->view()->isVisible());
        QTest::keyClick(list->view(), Qt::Key_Down);
        QTest::keyClick(list->view(), Qt::Key_Return);
        QTRY_VERIFY(!list->view()->isVisible());
        QCOMPARE(list->currentIndex(), before + 1);
        QVERIFY(m_test.messages.texts.isEmpty());
        QVERIFY(m_card.empty());
        QVERIFY(dialog->isVisible());
    }

    // The arrows on a closed list pick the neighbouring entry, and the fields that entry
    // unlocks follow at once, as they follow a click: a timer's switch its times, the
    // network mode the typed network values. Generate then writes the entry the arrows chose.
    void arrowsPickTheEntryAndWhatItUnlocks_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("switchKey");
        QTest::addColumn<QString>("lockedKey");
        QTest::addColumn<QStringList>("written"); // the setting the next entry writes
        QTest::newRow("camera, timer")
            << int(Camera) << "timer1"
            << "timer1-start" << QStringList{QStringLiteral("timer1=on")};
        QTest::newRow("camera, time lapse")
            << int(Camera) << "time-lapse"
            << "time-lapse-period" << QStringList{QStringLiteral("time-lapse=on")};
        QTest::newRow("MMS, network mode") << int(Mms) << "mode"
                                           << "url" << QStringList();
        QTest::newRow("SMTP, network mode") << int(Smtp) << "mode"
                                            << "apn" << QStringList();
    }
    void arrowsPickTheEntryAndWhatItUnlocks() {
        QFETCH(int, kind);
        QFETCH(QString, switchKey);
        QFETCH(QString, lockedKey);
        QFETCH(QStringList, written);
        const int model = oneModelPerDialog(kind).last();
        const auto dialog = openShown(kind, model);
        QVERIFY(dialog);
        QComboBox* list = listOf(*dialog, qPrintable(switchKey));
        QWidget* locked = fieldControl(*dialog, lockedKey);
        QVERIFY(list && locked);
        QVERIFY(focusOn(list));
        const bool lockedBefore = isLocked(locked);
        const int before = list->currentIndex();
        // Towards the other entry of a two-entry switch, wherever the list opens.
        const bool down = before + 1 < list->count();
        const Qt::Key towards = down ? Qt::Key_Down : Qt::Key_Up;

        QTest::keyClick(list, towards);
        QCOMPARE(list->currentIndex(), before + (down ? 1 : -1));
        QCOMPARE(isLocked(locked), !lockedBefore);
        QTest::keyClick(list, down ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(list->currentIndex(), before);
        QCOMPARE(isLocked(locked), lockedBefore);

        if (kind != Camera)
            return;
        QTest::keyClick(list, towards);
        press(dialog->control<QPushButton>(generateId(kind)));
        QCOMPARE(m_card.file(), commandLineFile(kind, model, written));
    }

    // Alt with the letter of a list's label puts the focus in that list and leaves its entry
    // alone, in every dialog and in the main window.
    void accessKeyReachesEveryLabelledList_data() {
        QTest::addColumn<int>("window"); // 0: the main window, else a dialog kind + 1
        QTest::newRow("main window") << 0;
        for (int kind : {Camera, Mms, Smtp})
            QTest::newRow(kindName(kind)) << kind + 1;
    }
    void accessKeyReachesEveryLabelledList() {
        QFETCH(int, window);
        std::unique_ptr<QWidget> shown;
        if (window == 0) {
            shown = std::make_unique<MainWindow>(m_test.services());
        } else {
            const int kind = window - 1;
            m_test.session.model = oneModelPerDialog(kind).last();
            shown =
                createSettingsDialog(setupChoice(kind), m_test.session.model, m_test.services());
        }
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        int reached = 0;
        for (QLabel* label : shown->findChildren<QLabel*>()) {
            auto* list = qobject_cast<QComboBox*>(label->buddy());
            if (!list || !list->isVisibleTo(shown.get()) || !list->isEnabled())
                continue;
            // A label whose letters other controls took has no key (the access key test
            // checks that no free letter is left unused).
            const QKeySequence key = QKeySequence::mnemonic(label->text());
            if (key.isEmpty())
                continue;
            // Start from a control elsewhere, so that the key has somewhere to move the focus.
            QWidget* elsewhere = nullptr;
            for (QPushButton* button : shown->findChildren<QPushButton*>()) {
                if (button->isVisibleTo(shown.get()) && button->isEnabled())
                    elsewhere = button;
            }
            QVERIFY(focusOn(elsewhere));
            const int before = list->currentIndex();
            QTest::keySequence(QApplication::focusWidget(), key);
            QVERIFY2(QTest::qWaitFor([list] { return list->hasFocus(); }),
                     qPrintable(label->text()));
            QCOMPARE(list->currentIndex(), before);
            ++reached;
        }
        QVERIFY(reached >= 2);
        QVERIFY(m_test.messages.texts.isEmpty());
    }
};

QTEST_MAIN(TestListKeys)
#include "test_list_keys.moc"
