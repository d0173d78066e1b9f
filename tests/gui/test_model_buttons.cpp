// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/main_window.h"
#include "app/ui/settings_dialog_factory.h"
#include "camera/ui/camera_dialog.h"
#include "common/catalogue.h"
#include "common/session.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"
#include "mms/ui/mms_dialog.h"
#include "smtp/ui/smtp_dialog.h"

#include <QPushButton>
#include <QTest>

// Each of the main window's three buttons opens the dialog the stored model's row names, or is
// locked where the row says the model lacks the module: for every model, from a stored 0 to the
// last row, as the program opens the dialog once the main window closes with its choice.
class TestModelButtons : public QObject {
    Q_OBJECT

    TestServices m_test;

  private Q_SLOTS:
    // Qt Test calls init() before every data row, not once per test function, so startAfresh runs
    // between any two models.
    void init() { startAfresh(m_test); }

    void buttonsOpenTheDialogsOfTheRow_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<SetupChoice>("choice");
        for (int model = 0; model <= kModelCount; ++model) {
            // Model 0 gets a label of its own here, yet the test body still asks modelInfo(0) for
            // its row, as it does for the other numbers.
            const char* name = model == 0 ? "a stored 0" : modelInfo(model).listEntry;
            QTest::addRow("%d %s, Camera Setup", model, name) << model << SetupChoice::Camera;
            QTest::addRow("%d %s, MMS Setup", model, name) << model << SetupChoice::Mms;
            QTest::addRow("%d %s, SMTP Setup", model, name) << model << SetupChoice::Smtp;
        }
    }
    // Presses one button of a real main window, builds the dialog from the choice the window
    // reports, and holds that dialog against the table row of the model.
    void buttonsOpenTheDialogsOfTheRow() {
        QFETCH(int, model);
        QFETCH(SetupChoice, choice);
        const ModelInfo& row = modelInfo(model);
        // The session and the stored preference get the same number before the window is built, so
        // the two cannot disagree about the model.
        m_test.session.model = model;
        m_test.preferences.values.insert("model", model);
        // Buttons are found by object name, which is the control number written as text.
        const char* button = choice == SetupChoice::Camera ? "1000"
                             : choice == SetupChoice::Mms  ? "1001"
                                                           : "1002";
        const bool offered = choice == SetupChoice::Camera ? true
                             : choice == SetupChoice::Mms  ? row.mmsEnabled
                                                           : row.smtpEnabled;
        MainWindow window(m_test.services());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* pressed = window.findChild<QPushButton*>(QLatin1String(button));
        QCOMPARE(pressed->isEnabled(), offered);
        press(pressed);
        // A locked button is pressed as well, and the press must leave the choice at None.
        QCOMPARE(window.choice(), offered ? choice : SetupChoice::None);
        if (!offered) {
            // The row's own choice is passed because window.choice() is None here; the factory
            // must return null by itself for a module the model lacks.
            QVERIFY(!createSettingsDialog(choice, m_test.session.model, m_test.services()));
            return;
        }
        // The window must not rewrite the model, a stored 0 included, since the factory call below
        // takes its number from the session.
        QCOMPARE(m_test.session.model, model);
        const std::unique_ptr<QDialog> dialog =
            createSettingsDialog(window.choice(), m_test.session.model, m_test.services());
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QString::fromLatin1(row.title));
        // Titles could match between dialog types, so the cast proves the class and the layout its
        // variant.
        if (choice == SetupChoice::Camera) {
            const auto* camera = qobject_cast<CameraDialog*>(dialog.get());
            QVERIFY(camera);
            QCOMPARE(camera->layout().kind, row.camera);
            QCOMPARE(camera->layout().imageSizes, imageSizeEntries(row.cameraColumns.imageSizes));
            QCOMPARE(camera->layout().videoSizes, videoSizeEntries(row.cameraColumns.videoSizes));
        } else if (choice == SetupChoice::Mms) {
            const auto* mms = qobject_cast<MmsDialog*>(dialog.get());
            QVERIFY(mms);
            QCOMPARE(mms->layout().kind, row.mms);
        } else {
            const auto* smtp = qobject_cast<SmtpDialog*>(dialog.get());
            QVERIFY(smtp);
            QCOMPARE(smtp->layout().kind, row.smtp);
        }
    }
};

// Supplies main() with a QApplication; the .moc include is needed because the Q_OBJECT class is
// declared in a source file.
QTEST_MAIN(TestModelButtons)
#include "test_model_buttons.moc"
