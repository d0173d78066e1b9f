#include "app/ui/settings_dialog_factory.h"
#include "common/catalogue.h"
#include "fixtures/dialog_checks.h"
#include "fixtures/test_card.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// What every settings dialog owes its users, checked the same way for every dialog the main
// window opens, for every model: Tab follows reading order, every control has a name of its
// own for screen readers, no text is missing in any language (in every network mode), Escape,
// Exit and Enter on Exit leave without writing, and F1 opens the About box. What each form writes
// is checked by its own suite.
class TestDialogConformance : public QObject {
    Q_OBJECT

    TestServices m_test;
    TestCard m_card;

    // Every dialog the main window can open; model 0 (no model stored yet) opens them too.
    // With `allLanguages`, each in every interface language.
    static void addDialogRows(bool allLanguages = false) {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("language");
        const std::pair<SetupChoice, const char*> choices[] = {{SetupChoice::Camera, "camera"},
                                                               {SetupChoice::Mms, "MMS"},
                                                               {SetupChoice::Smtp, "SMTP"}};
        for (const auto& [choice, name] : choices) {
            for (int model = 0; model <= kModelCount; ++model) {
                if (!settingsDialogAvailable(choice, model))
                    continue;
                if (!allLanguages) {
                    QTest::addRow("%s, model %d", name, model)
                        << int(choice) << model << kLanguageEnglish;
                    continue;
                }
                for (int language = 1; language <= kLanguageCount; ++language)
                    QTest::addRow("%s, model %d, language %d", name, model, language)
                        << int(choice) << model << language;
            }
        }
    }

    std::unique_ptr<QDialog> open(int choice, int model) {
        auto dialog =
            createSettingsDialog(static_cast<SetupChoice>(choice), model, m_test.services());
        dialog->show();
        return dialog;
    }

  private Q_SLOTS:
    void init() {
        startAfresh(m_test);
        QVERIFY(m_card.empty());
    }

    void tabFollowsReadingOrder_data() { addDialogRows(); }
    void tabFollowsReadingOrder() {
        QFETCH(int, choice);
        QFETCH(int, model);
        const auto dialog = open(choice, model);
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QString problem = tabOrderProblem(*dialog);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void everyControlHasItsOwnName_data() { addDialogRows(); }
    void everyControlHasItsOwnName() {
        QFETCH(int, choice);
        QFETCH(int, model);
        const auto dialog = open(choice, model);
        const QString problem = namingProblem(*dialog);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void everyLanguageIsComplete_data() { addDialogRows(true); }
    void everyLanguageIsComplete() {
        QFETCH(int, choice);
        QFETCH(int, model);
        QFETCH(int, language);
        session().language = language;
        session().chineseSystem = language == kLanguageChinese;
        const auto dialog = open(choice, model);
        QString problem = missingTextProblem(*dialog);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // The network dialogs show other rows in Manual mode than in Auto mode.
        if (auto* mode = qobject_cast<QComboBox*>(fieldControl(*dialog, QStringLiteral("mode")))) {
            for (int entry = 0; entry < mode->count(); ++entry) {
                choose(mode, entry);
                problem = missingTextProblem(*dialog);
                QVERIFY2(problem.isEmpty(),
                         qPrintable(QStringLiteral("mode %1: %2").arg(entry).arg(problem)));
            }
        }
    }

    // Leaving never writes: Escape, a click on Exit, and Enter while Exit has the focus.
    void escapeAndExitLeaveWithoutWriting_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("way");
        const std::pair<SetupChoice, int> dialogs[] = {
            {SetupChoice::Camera, 1},  {SetupChoice::Camera, 2}, {SetupChoice::Camera, 13},
            {SetupChoice::Camera, 14}, {SetupChoice::Mms, 3},    {SetupChoice::Mms, 4}};
        const char* const ways[] = {"Escape", "Exit", "Enter on Exit"};
        for (const auto& [choice, model] : dialogs) {
            for (int way = 0; way < 3; ++way)
                QTest::addRow("dialog %d, model %d, %s", int(choice), model, ways[way])
                    << int(choice) << model << way;
        }
    }
    void escapeAndExitLeaveWithoutWriting() {
        QFETCH(int, choice);
        QFETCH(int, model);
        QFETCH(int, way);
        const auto dialog = open(choice, model);
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        folderField(*dialog)->setText(m_card.path());
        // Everything Generate would need, so that a Generate by mistake would show.
        if (auto* phone = qobject_cast<QLineEdit*>(fieldControl(*dialog, QStringLiteral("phone"))))
            type(phone, QStringLiteral("12345678"));
        auto* exit = dialog->findChild<QPushButton*>(QStringLiteral("2"));
        if (way == 0) {
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        } else if (way == 1) {
            exit->click();
        } else {
            exit->setFocus();
            QTest::keyClick(exit, Qt::Key_Return);
        }
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(QDir(m_card.path()).entryList(QDir::Files).isEmpty());
    }

    // F1 opens the About box over the dialog, wherever the focus is, and the dialog stays as
    // it was behind it.
    void f1OpensTheAboutBox_data() { addDialogRows(); }
    void f1OpensTheAboutBox() {
        QFETCH(int, choice);
        QFETCH(int, model);
        const auto dialog = open(choice, model);
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        folderField(*dialog)->setText(m_card.path());
        folderField(*dialog)->setFocus();
        QString title;
        QWidget* owner = nullptr;
        // Closes the About box once its modal loop runs; scoped to this test, so a key that
        // opens nothing leaves no timer behind.
        QTimer closer;
        closer.setSingleShot(true);
        connect(&closer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box || box == dialog.get())
                return;
            title = box->windowTitle();
            owner = box->parentWidget();
            box->accept();
        });
        closer.start(0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCoreApplication::processEvents();
        QCOMPARE(title, QStringLiteral("About Setup"));
        QCOMPARE(owner, dialog.get());
        QVERIFY(dialog->isVisible());
        QVERIFY(QDir(m_card.path()).entryList(QDir::Files).isEmpty());
    }
};

QTEST_MAIN(TestDialogConformance)
#include "test_dialog_conformance.moc"
