// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/main_window.h"
#include "app/ui/settings_dialog_factory.h"
#include "common/catalogue.h"
#include "common/languages.h"
#include "common/session.h"
#include "common/text_table.h"
#include "fixtures/dialog_checks.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"
#include "fixtures/widget_queries.h"
#include "gui/about_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Drives the main window through its child widgets, found by numeric object names: 1080 is the
// language list, 1081 the model list, 1000 to 1002 the set-up buttons, 1076 the update button and
// 1204 the question mark button. A typical test prepares the session and preferences in m_test,
// builds a window from its services, acts on a widget, then checks texts, session and stored
// values. That preparation comes before the window is built, because the window takes its opening
// state from it. The list positions used here count from 0, while language and model numbers count
// from 1, so position 2 means language 3. Qt Test runs init() before every test function and data
// row, as m_test is shared by them.
class TestMainWindow : public QObject {
    Q_OBJECT

    TestServices m_test;

    // The data rows carry these values as int, and the test casts them back for its switch. F1 is
    // pressed with the focus where the opened window put it, F1FromSetupButton with the focus
    // moved to a set-up button first.
    enum class AboutWay { F1, F1FromSetupButton, TabAndSpace, Click };

  private Q_SLOTS:
    // The model is set after startAfresh(), so model 1 holds whatever that call leaves behind. A
    // test that stores a "model" preference overrides it when the window is built.
    void init() {
        startAfresh(m_test);
        m_test.session.model = 1;
    }

    // A screen reader hears both lists by their labels, also after the language changed.
    void listsAreHeardByTheirLabels() {
        MainWindow window(m_test.services());
        QCOMPARE(screenReaderProblem(window), QString());
        choose(window.findChild<QComboBox*>("1080"), kLanguageGerman - 1);
        QCOMPARE(screenReaderProblem(window), QString());
    }

    // Worked row: German is position 2, so the session language becomes 3 and the preference
    // "language" stores 3. An empty version prefix means that the row makes no claim about the
    // version label.
    void languageChangeRelabelsAndStores_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("cameraText");
        QTest::addColumn<QString>("versionPrefix");
        QTest::addColumn<int>("stored");
        QTest::newRow("German") << 2 << "Kamera Installation"
                                << "Programmversion:" << 3;
        QTest::newRow("Japanese") << 9 << "本体設定"
                                  << "" << 10;
        QTest::newRow("English") << 1 << "Camera Setup"
                                 << "Version:" << 2;
    }
    void languageChangeRelabelsAndStores() {
        QFETCH(int, position);
        QFETCH(QString, cameraText);
        QFETCH(QString, versionPrefix);
        QFETCH(int, stored);
        MainWindow window(m_test.services());
        choose(window.findChild<QComboBox*>("1080"), position);
        QCOMPARE(m_test.session.language, position + 1);
        QCOMPARE(shownText(window.findChild<QPushButton*>("1000")->text()), cameraText);
        // Every text starts with an empty string, so the Japanese row would prove nothing here and
        // is skipped.
        if (!versionPrefix.isEmpty())
            QVERIFY(window.findChild<QLabel*>("1077")->text().startsWith(versionPrefix));
        QCOMPARE(m_test.preferences.values.value("language").toInt(), stored);
    }

    // Two runs in one process, each with its windows: a language chosen in one run's main
    // window changes that run's texts and session only, also in the dialogs it opens later.
    void runsKeepTheirOwnLanguage() {
        // A second, independent set of services stands for the other run. Both windows are alive
        // when the language changes, so a text or language shared across the process would show up
        // in the first window.
        TestServices otherRun;
        otherRun.session.model = 1;
        MainWindow window(m_test.services());
        MainWindow otherWindow(otherRun.services());
        choose(otherWindow.findChild<QComboBox*>("1080"), kLanguageGerman - 1);
        QCOMPARE(otherRun.session.language, kLanguageGerman);
        QCOMPARE(m_test.session.language, kLanguageEnglish);
        QCOMPARE(shownText(window.findChild<QPushButton*>("1000")->text()), "Camera Setup");
        QCOMPARE(shownText(otherWindow.findChild<QPushButton*>("1000")->text()),
                 "Kamera Installation");
        // Looks through all push buttons of a dialog, nested ones included, for one whose shown
        // text equals the given text exactly.
        const auto hasButton = [](const QWidget& dialog, const QString& text) {
            const auto buttons = dialog.findChildren<QPushButton*>();
            return std::any_of(buttons.begin(), buttons.end(), [&text](const QPushButton* button) {
                return shownText(button->text()) == text;
            });
        };
        // Both dialogs are created after the language change with the same set-up choice and
        // model. Only the services differ, so a difference in the button text must come from the
        // run's own language.
        const auto dialog = createSettingsDialog(SetupChoice::Camera, 1, m_test.services());
        const auto otherDialog = createSettingsDialog(SetupChoice::Camera, 1, otherRun.services());
        QVERIFY(hasButton(*dialog, localText("common.select", kLanguageEnglish)));
        QVERIFY(hasButton(*otherDialog, localText("common.select", kLanguageGerman)));
    }

    // On an English system, picking the first entry leaves the program language at 2 and the texts
    // in English. On a Chinese system the same pick gives language 1 and Chinese texts.
    void chineseRules_data() {
        QTest::addColumn<bool>("chineseSystem");
        QTest::addColumn<QString>("firstEntry");
        QTest::addColumn<QString>("cameraText");
        QTest::addColumn<int>("language");
        QTest::newRow("English system") << false << "Chinese"
                                        << "Camera Setup" << 2;
        QTest::newRow("Chinese system") << true << "中文"
                                        << "相机设置" << 1;
    }
    void chineseRules() {
        QFETCH(bool, chineseSystem);
        QFETCH(QString, firstEntry);
        QFETCH(QString, cameraText);
        QFETCH(int, language);
        // Set before the window is built, because the wording of the first list entry depends on
        // it.
        m_test.session.chineseSystem = chineseSystem;
        MainWindow window(m_test.services());
        auto* languages = window.findChild<QComboBox*>("1080");
        choose(languages, 0);
        QCOMPARE(m_test.session.language, language);
        // The program language alone can't tell that Chinese was picked, since it is 2 on the
        // English system. The pick is therefore kept apart from it: chineseSelected is set, and
        // both the camera language and the stored preference are 1 in either row.
        QVERIFY(m_test.session.chineseSelected);
        QCOMPARE(m_test.session.cameraLanguage(), 1);
        QCOMPARE(languages->itemText(0), firstEntry);
        QCOMPARE(languages->currentIndex(), 0);
        QCOMPARE(shownText(window.findChild<QPushButton*>("1000")->text()), cameraText);
        QCOMPARE(m_test.preferences.values.value("language").toInt(), 1);

        // A fresh main window shows the same choice again.
        MainWindow reopened(m_test.services());
        QCOMPARE(reopened.findChild<QComboBox*>("1080")->currentIndex(), 0);
        QCOMPARE(shownText(reopened.findChild<QPushButton*>("1000")->text()), cameraText);
    }

    // The mms column is the expected state of button 1001 and smtp that of button 1002. The rows
    // cover both off, only 1001 on, and both on.
    void modelChangeEnablesButtons_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("mms");
        QTest::addColumn<bool>("smtp");
        QTest::newRow("B140M") << 1 << true << false;
        QTest::newRow("B450A") << 11 << false << false;
        QTest::newRow("A270") << 14 << false << false;
        QTest::newRow("C140M PLUS") << 18 << true << false;
        QTest::newRow("C140MG") << 4 << true << true;
    }
    void modelChangeEnablesButtons() {
        QFETCH(int, model);
        QFETCH(bool, mms);
        QFETCH(bool, smtp);
        // No row picks model 3, so every row makes a real change in the list. For B450A, model 11,
        // the test picks position 10 and expects 11 in both the session and the preferences.
        m_test.preferences.values.insert("model", 3);
        MainWindow window(m_test.services());
        choose(window.findChild<QComboBox*>("1081"), model - 1);
        QCOMPARE(m_test.session.model, model);
        QCOMPARE(m_test.preferences.values.value("model").toInt(), model);
        QVERIFY(window.findChild<QPushButton*>("1000")->isEnabled());
        QCOMPARE(window.findChild<QPushButton*>("1001")->isEnabled(), mms);
        QCOMPARE(window.findChild<QPushButton*>("1002")->isEnabled(), smtp);
    }

    // A stored 0 counts as a value of its own: it replaces the model 1 that init() put in the
    // session. It matches no list entry, hence index -1, and with no model to limit them all three
    // set-up buttons stay enabled.
    void storedModelZeroSelectsNothingAndEnablesAll() {
        m_test.preferences.values.insert("model", 0);
        MainWindow window(m_test.services());
        QCOMPARE(m_test.session.model, 0);
        QCOMPARE(window.findChild<QComboBox*>("1081")->currentIndex(), -1);
        for (const char* id : {"1000", "1001", "1002"})
            QVERIFY(window.findChild<QPushButton*>(id)->isEnabled());
    }

    void modelChoiceSurvivesAStoreThatCannotBeWritten() {
        // With the preferences out of reach, the choice can only be carried by the session.
        // Position 6 is model 7, and the second window must select position 6 again.
        m_test.preferences.accessible = false;
        {
            // The inner scope destroys the first window before the next one is built, so nothing
            // can be passed on by a living window.
            MainWindow window(m_test.services());
            choose(window.findChild<QComboBox*>("1081"), 6);
        }
        MainWindow reopened(m_test.services());
        QCOMPARE(m_test.session.model, 7);
        QCOMPARE(reopened.findChild<QComboBox*>("1081")->currentIndex(), 6);
    }

    void modelListHasNineteenEntries() {
        MainWindow window(m_test.services());
        auto* models = window.findChild<QComboBox*>("1081");
        QCOMPARE(models->count(), kModelCount);
        // Position 3 is model 4, which ties the order of the list to the model numbers.
        QCOMPARE(models->itemText(3), QString("Vel C140MG"));
    }

    void versionLineComesFromTheProgramVersion() {
        MainWindow window(m_test.services());
        // The expected text is put together from the build's version macros, so a new version
        // number needs no change here. The prefix is the English one, the language the window
        // opens with in this test.
        QCOMPARE(window.findChild<QLabel*>("1077")->text(), QString("Version: %1.%2.%3.%4")
                                                                .arg(VELLTARN_VERSION_MAJOR)
                                                                .arg(VELLTARN_VERSION_MINOR)
                                                                .arg(VELLTARN_VERSION_PATCH)
                                                                .arg(VELLTARN_VERSION_TWEAK));
    }

    // Only the web address enables the button. A file address and a text that is no address are
    // treated like a missing setting.
    void updateButtonFollowsTheSetting_data() {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("not set") << QVariant() << false;
        QTest::newRow("web page") << QVariant("https://example.org/updates") << true;
        QTest::newRow("local program refused") << QVariant("file:///usr/bin/xterm") << false;
        QTest::newRow("not an address") << QVariant("update page") << false;
    }
    void updateButtonFollowsTheSetting() {
        QFETCH(QVariant, setting);
        QFETCH(bool, enabled);
        // The row "not set" holds an invalid QVariant. Its key is left out altogether, which tests
        // a missing setting rather than an empty one.
        if (setting.isValid())
            m_test.preferences.values.insert("UpdateUrl", setting);
        MainWindow window(m_test.services());
        auto* update = window.findChild<QPushButton*>("1076");
        QCOMPARE(update->isEnabled(), enabled);
        // The window is never shown here, so isVisible() would be false in any case. isVisibleTo()
        // tells whether the button would appear with its window, which must hold for the disabled
        // button too.
        QVERIFY(update->isVisibleTo(&window));
        // Pressed in the disabled rows as well, to prove that nothing is opened then.
        press(update);
        QCOMPARE(m_test.urls.opened.size(), enabled ? 1 : 0);
        // The size check above ends the test on a mismatch, so first() is reached only when the
        // list has an entry.
        if (enabled)
            QCOMPARE(m_test.urls.opened.first(), QUrl(setting.toString()));
    }

    void setupButtonsCloseTheWindowWithTheirChoice() {
        MainWindow window(m_test.services());
        // A window that was never shown is not visible either, so without this call the last check
        // would pass even if the button closed nothing.
        window.show();
        press(window.findChild<QPushButton*>("1000"));
        QCOMPARE(window.choice(), SetupChoice::Camera);
        QVERIFY(!window.isVisible());
    }

    // The e-mail dialogs are still to come.
    void smtpSetupOpensTheEmailDialog() {
        int model = 1;
        // Takes the lowest model number with SMTP instead of a fixed one, so the test follows the
        // model table. The table must hold at least one such model for the loop to end.
        while (!modelInfo(model).smtpEnabled)
            ++model;
        m_test.session.model = model;
        // The stored model is set along with the session's, because the window adopts the stored
        // one when it is built.
        m_test.preferences.values.insert("model", model);
        MainWindow window(m_test.services());
        window.show();
        press(window.findChild<QPushButton*>("1002"));
        // The test stops at the window's choice: it creates no dialog, and only checks that
        // pressing the button brought up no message.
        QCOMPARE(window.choice(), SetupChoice::Smtp);
        QVERIFY(m_test.messages.texts.isEmpty());
    }

    void everyControlIsNamedAndReachableWithTab() {
        // Disabled controls can't take the focus by Tab. Model 4 enables all three set-up buttons
        // and the address below enables 1076, so the full order can be compared.
        m_test.preferences.values.insert("model", 4);
        m_test.preferences.values.insert("UpdateUrl", "https://example.org/updates");
        MainWindow window(m_test.services());
        window.show();
        const QStringList reached = tabOrder(&window);
        QCOMPARE(reached, (QStringList{"1080", "1081", "1000", "1001", "1002", "1076", "1204"}));
        for (const QString& id : reached)
            QVERIFY2(!accessibleName(window.findChild<QWidget*>(id)).isEmpty(), qPrintable(id));
    }

    void aboutBoxOpensFromTheCopyRightEntry() {
        MainWindow window(m_test.services());
        window.show();
        QStringList entries;
        QString aboutTitle;
        // Queued before the event is sent, because sendEvent() returns only after the menu is
        // closed. The lambda runs inside the menu's own event loop, where the menu is the active
        // popup.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // On failure this leaves the lambda only, not the test. The entries then stay empty
            // and the comparison at the end fails too.
            QVERIFY(menu);
            for (QAction* action : menu->actions())
                entries << action->text();
            // Queued before the entry is triggered, since the modal About box holds control until
            // it is accepted. The title is read first, while the box still exists.
            QTimer::singleShot(0, [&] {
                QWidget* about = QApplication::activeModalWidget();
                aboutTitle = about ? about->windowTitle() : QString();
                if (about)
                    qobject_cast<QDialog*>(about)->accept();
            });
            menu->actions().first()->trigger();
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                                window.mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(&window, &event);
        QCOMPARE(entries, QStringList{"CopyRight"});
        QCOMPARE(aboutTitle, QString("About Setup"));
    }

    // Besides the four ways, the rows vary the language, so the title is checked in English (2),
    // German (3) and Japanese (10).
    void aboutBoxOpensByKeyboardAndByTheQuestionMarkButton_data() {
        QTest::addColumn<int>("way");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("aboutTitle");
        QTest::newRow("F1") << int(AboutWay::F1) << 2 << "About Setup";
        QTest::newRow("F1 from a set-up button")
            << int(AboutWay::F1FromSetupButton) << 3 << "Über das Programm";
        QTest::newRow("Tab to ? and Space") << int(AboutWay::TabAndSpace) << 2 << "About Setup";
        QTest::newRow("click on ?") << int(AboutWay::Click) << 10 << "バージョン情報";
    }
    void aboutBoxOpensByKeyboardAndByTheQuestionMarkButton() {
        QFETCH(int, way);
        QFETCH(int, language);
        QFETCH(QString, aboutTitle);
        m_test.session.language = language;
        MainWindow window(m_test.services());
        window.show();
        window.activateWindow();
        // QApplication::focusWidget() is null while no window of the program is active, and the
        // key presses below need a widget to go to.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* about = window.findChild<QPushButton*>("1204");

        QString title;
        bool modal = false;
        // Closes the About box once its modal loop runs. Scoped to this test, so a way that
        // opens nothing leaves no timer behind to close something later.
        QTimer closer;
        closer.setSingleShot(true);
        // The lambda writes to title and modal by reference. Both are declared before the timer
        // and so outlive it.
        connect(&closer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box)
                return;
            title = box->windowTitle();
            // The box must block the main window and also belong to it, not just be some modal
            // dialog.
            modal = box->isModal() && box->parentWidget() == &window;
            box->accept();
        });
        // Started before the action, because opening the box doesn't return until the box is
        // closed. The timeout is then delivered by the box's own event loop.
        closer.start(0);
        switch (AboutWay(way)) {
        case AboutWay::F1:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
            break;
        case AboutWay::F1FromSetupButton:
            window.findChild<QPushButton*>("1000")->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
            break;
        case AboutWay::TabAndSpace:
            // The limit of ten steps keeps the test from looping for ever if Tab never reaches the
            // button. The comparison after the loop then reports it.
            for (int step = 0; step < 10 && QApplication::focusWidget() != about; ++step)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), about);
            QTest::keyClick(about, Qt::Key_Space);
            break;
        case AboutWay::Click:
            QTest::mouseClick(about, Qt::LeftButton);
            break;
        }
        // If nothing was opened, a closer still pending fires here and finds no modal box. The
        // title stays empty and the next comparison fails.
        QCoreApplication::processEvents();
        QCOMPARE(title, aboutTitle);
        QVERIFY(modal);
        // The main window stays open and undecided behind the About box.
        QVERIFY(window.isVisible());
        QCOMPARE(window.choice(), SetupChoice::None);
    }

    void questionMarkButtonIsNamedInEveryLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("German") << 3 << "Über dieses Programm";
        QTest::newRow("Japanese") << 10 << "このプログラムについて";
        QTest::newRow("Russian") << 15 << "О программе";
    }
    void questionMarkButtonIsNamedInEveryLanguage() {
        QFETCH(int, language);
        QFETCH(QString, name);
        MainWindow window(m_test.services());
        // Relabelled on a language change, not only when the window opens.
        QCOMPARE(window.findChild<QPushButton*>("1204")->accessibleName(),
                 QString("About this program"));
        // The list works with positions, so the language number has to be turned into one first.
        choose(window.findChild<QComboBox*>("1080"), languageListPosition(language, false));
        auto* about = window.findChild<QPushButton*>("1204");
        QCOMPARE(about->accessibleName(), name);
        // The tooltip begins with the accessible name and also mentions F1, so what is seen, what
        // is heard and the shortcut stay in step.
        QVERIFY2(about->toolTip().startsWith(name), qPrintable(about->toolTip()));
        QVERIFY(about->toolTip().contains("F1"));
    }

    // The main window follows the same rules as every settings dialog, in every language.
    void mainWindowConformsInEveryLanguage_data() {
        QTest::addColumn<int>("language");
        for (int language = 1; language <= kLanguageCount; ++language)
            QTest::addRow("language %d", language) << language;
    }
    void mainWindowConformsInEveryLanguage() {
        QFETCH(int, language);
        m_test.session.language = language;
        // Model 4 and the update address enable every button, so the Tab order check covers them
        // all.
        m_test.preferences.values.insert("model", 4);
        m_test.preferences.values.insert("UpdateUrl", "https://example.org/updates");
        MainWindow window(m_test.services());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Each helper returns an empty string when it finds nothing wrong. All three have run
        // before the loop starts, and the first text that isn't empty ends the test and is printed
        // as its message.
        for (const QString& problem :
             {tabOrderProblem(window), namingProblem(window), missingTextProblem(window)})
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void aboutBoxShowsTheConfiguredWebSite() {
        m_test.preferences.values.insert("WebSite", "https://example.org");
        // Builds the box straight from the preferences, without a main window. The address has to
        // be stored before this point.
        AboutDialog about(m_test.preferences);
        QCOMPARE(about.windowTitle(), QString("About Setup"));
        QVERIFY(about.findChild<QLabel*>("1047")->text().contains("https://example.org"));
    }
};

// Supplies main(), which creates the QApplication that widgets need and runs the test slots. The
// .moc include below is needed because the Q_OBJECT class is defined in a .cpp file rather than in
// a header.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
