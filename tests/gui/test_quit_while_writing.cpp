// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/setup_application.h"
#include "fixtures/sample_settings.h"
#include "fixtures/test_card.h"
#include "fixtures/test_services.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <functional>

namespace {
// A card that takes its time over every write.
class SlowWrites : public CardWriteRunner {
  public:
    std::optional<CardWriteFailure> run(const Write& write) override {
        started = true;
        QThread::msleep(500);
        std::optional<CardWriteFailure> failure = write();
        ended = true;
        return failure;
    }
    std::atomic<bool> started{false};
    std::atomic<bool> ended{false};
};

// Runs `step` once `ready` gives a widget, looking again every few milliseconds.
void whenFound(const std::function<QWidget*()>& ready, const std::function<void(QWidget*)>& step) {
    if (QWidget* found = ready()) {
        step(found);
        return;
    }
    QTimer::singleShot(5, [ready, step] { whenFound(ready, step); });
}

// The window the program shows, when it holds the control `id`.
QWidget* shownWindowWith(const QString& id) {
    QWidget* window = QApplication::activeModalWidget();
    return window && window->isVisible() && window->findChild<QWidget*>(id) ? window : nullptr;
}

// What the system sends a program it asks to end (the desktop session ends, or the user quits
// from the dock or the task bar); true when the program agreed to end.
bool askToQuit() {
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    return quit.isAccepted();
}
} // namespace

// The program is asked to quit while a settings window writes to the card. It says no while
// the write runs, as the window's close button does: the card gets the whole file, the user
// sees how the write ended, and only then does the window close.
class TestQuitWhileWriting : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void quitWaitsForTheWrite() {
        TestServices test;
        startAfresh(test);
        TestCard card;
        SlowWrites slow;
        Services services = test.services();
        services.writes = &slow;
        const int model = 3;
        test.preferences.values.insert(QStringLiteral("model"), model);
        const QString generate = QString::number(generateId(Camera));
        const QString cameraSetup = QStringLiteral("1000");

        std::optional<bool> quitAgreed;
        bool stillWriting = false;
        bool closedBeforeTheMessage = false;
        whenFound([&] { return shownWindowWith(cameraSetup); },
                  [&](QWidget* mainWindow) {
                      mainWindow->findChild<QPushButton*>(cameraSetup)->click();
                  });
        whenFound([&] { return shownWindowWith(generate); },
                  [&](QWidget* dialog) {
                      folderField(*dialog)->setText(card.path());
                      dialog->findChild<QPushButton*>(generate)->click();
                      whenFound([&slow, dialog] { return slow.started ? dialog : nullptr; },
                                [&](QWidget* writing) {
                                    quitAgreed = askToQuit();
                                    stillWriting = !slow.ended;
                                    closedBeforeTheMessage = !writing->isVisible();
                                    // Once the write is done the main window is back: leave it.
                                    whenFound([&] { return shownWindowWith(cameraSetup); },
                                              [](QWidget* mainWindow) { mainWindow->close(); });
                                });
                  });
        const int exitCode = SetupApplication(services).run();

        QVERIFY(stillWriting);
        QCOMPARE(quitAgreed, std::optional<bool>(false));
        QVERIFY(!closedBeforeTheMessage);
        QCOMPARE(exitCode, 0);
        QCOMPARE(test.messages.texts,
                 QStringList{QStringLiteral("Camera menu configuration file is generated")});
        QCOMPARE(card.file(), commandLineFile(Camera, model, {}));
    }
};

QTEST_MAIN(TestQuitWhileWriting)
#include "test_quit_while_writing.moc"
