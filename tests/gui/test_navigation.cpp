// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/main_window.h"
#include "app/ui/setup_application.h"
#include "camera/ui/camera_dialog.h"
#include "common/session.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"
#include "fixtures/widget_queries.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

// Drives whichever window is open, the way a user would, until `act` says to stop.
class WindowDriver : public QObject {
  public:
    // Must be set before start(): calling an empty std::function throws.
    std::function<void(QWidget*)> act;

    // Polls with a zero-interval timer, which fires whenever an event loop is idle. That includes
    // the nested loop of a modal dialog, so the driver can act while run() is blocking the test.
    void start() {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // Between two windows there may be no modal widget; that tick is skipped and the next
            // one looks again.
            if (QWidget* window = QApplication::activeModalWidget())
                act(window);
        });
        m_timer.start(0);
    }

  private:
    QTimer m_timer;
};

// Windows of the program that exist now (a list's drop-down is not one).
static int openDialogs() {
    // Top-level widgets also include pop-ups and other helpers, so just those that are a QDialog
    // are counted.
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<QDialog*>(widget) ? 1 : 0;
    return count;
}

class TestNavigation : public QObject {
    Q_OBJECT

    TestServices m_test;

  private Q_SLOTS:
    void init() {
        startAfresh(m_test);
        m_test.preferences.values.insert("model", 1);
    }

    // Alternates between main window and camera dialog, counting the open dialogs each time a
    // different window comes up.
    void hundredRoundTripsKeepOneWindowAtATime() {
        WindowDriver driver;
        int roundTrips = 0;
        QList<int> windowCounts;
        QWidget* lastWindow = nullptr;
        driver.act = [&](QWidget* window) {
            // The timer ticks many times while one window stays open; this guard keeps a window
            // from being counted or acted on again.
            if (window == lastWindow)
                return;
            lastWindow = window;
            windowCounts.append(openDialogs());
            if (auto* mainWindow = qobject_cast<MainWindow*>(window)) {
                // The hundredth return ends the loop: rejecting the main window without a choice
                // lets run() return.
                if (roundTrips == 100)
                    mainWindow->reject();
                else
                    press(mainWindow->findChild<QPushButton*>("1000"));
            } else if (auto* camera = qobject_cast<CameraDialog*>(window)) {
                ++roundTrips;
                QTest::keyClick(camera, Qt::Key_Escape);
            }
        };
        driver.start();
        // run() blocks until the program ends, so the driver has to be started before it.
        const int result = SetupApplication(m_test.services()).run();
        QCOMPARE(result, 0);
        QCOMPARE(roundTrips, 100);
        // 101 main windows, the first and one after each trip, plus 100 camera dialogs.
        QCOMPARE(windowCounts.size(), 201);
        QCOMPARE(windowCounts, QList<int>(201, 1));
        QCOMPARE(openDialogs(), 0);
    }

    void exitButtonOfTheCameraDialogReturnsToTheMainWindow() {
        WindowDriver driver;
        QStringList seen;
        QWidget* lastWindow = nullptr;
        driver.act = [&](QWidget* window) {
            if (window == lastWindow)
                return;
            lastWindow = window;
            seen.append(window->windowTitle());
            if (auto* mainWindow = qobject_cast<MainWindow*>(window)) {
                // The current title is already in the list, so a size above 1 means the main
                // window has come back after the camera dialog.
                if (seen.size() > 1)
                    mainWindow->reject();
                else
                    press(mainWindow->findChild<QPushButton*>("1000"));
            } else {
                press(window->findChild<QPushButton*>("2"));
            }
        };
        driver.start();
        QCOMPARE(SetupApplication(m_test.services()).run(), 0);
        QCOMPARE(seen, (QStringList{"Vell Tarn", "Vell Tarn B140", "Vell Tarn"}));
    }

    void startUpAppliesTheStoredPreferences() {
        // Both values must be stored before SetupApplication runs, as start-up is what carries
        // them into the session.
        m_test.preferences.values.insert("language", 3);
        m_test.preferences.values.insert("model", 5);
        WindowDriver driver;
        QString cameraButton;
        driver.act = [&](QWidget* window) {
            cameraButton = shownText(window->findChild<QPushButton*>("1000")->text());
            qobject_cast<QDialog*>(window)->reject();
        };
        driver.start();
        QCOMPARE(SetupApplication(m_test.services()).run(), 0);
        QCOMPARE(m_test.session.language, 3);
        QCOMPARE(m_test.session.model, 5);
        // The German label shows that the language reached the window's texts and not just the
        // session.
        QCOMPARE(cameraButton, QString("Kamera Installation"));
    }
};

QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"
