// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/menu_format.h"
#include "camera/ui/camera_dialog.h"
#include "fixtures/cli_runner.h"
#include "fixtures/test_card.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Default writes the command that resets the camera, so it asks first, with Cancel as the
// answer Enter gives; and what it shows afterwards is what the next Generate writes.
class TestDefaultQuestion : public QObject {
    Q_OBJECT

    TestServices m_test;
    TestCard m_card;

    static constexpr int kB450 = 13;
    static constexpr int kDefault = 1062;
    static constexpr int kGenerate = 1;
    static constexpr int kDateFormatList = 1044;
    static constexpr int kVideoLengthEdit = 1002;

    // Opens the dialog on the test card, the folder typed as a user types it.
    void open(CameraDialog& dialog) {
        dialog.show();
        type(dialog.control<QLineEdit>(1064), m_card.path());
    }

  private Q_SLOTS:
    void init() {
        startAfresh(m_test);
        QVERIFY(m_card.empty());
    }

    // Cancel leaves the card and the window as they were: no file, the values typed still shown.
    void cancelWritesNothing_data() {
        QTest::addColumn<bool>("byEnter"); // Enter on the focused button, or a click
        QTest::newRow("click") << false;
        QTest::newRow("Enter on the focused button") << true;
    }
    void cancelWritesNothing() {
        QFETCH(bool, byEnter);
        m_test.messages.confirms = false;
        QFile old(QDir(m_card.path()).filePath(QStringLiteral("menu.dat")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the camera's settings");
        old.close();
        CameraDialog dialog(m_test.services(), 1);
        open(dialog);
        dialog.control<QLineEdit>(kVideoLengthEdit)->setText(QStringLiteral("42"));
        auto* button = dialog.control<QPushButton>(kDefault);
        if (byEnter) {
            button->setFocus();
            pressKey(button, Qt::Key_Return);
        } else {
            press(button);
        }
        QCOMPARE(m_test.messages.questions.size(), 1);
        QVERIFY2(
            m_test.messages.questions.first().contains(QStringLiteral("reset all its settings")),
            qPrintable(m_test.messages.questions.first()));
        QCOMPARE(m_card.file(), QByteArray("the camera's settings"));
        QVERIFY(m_test.messages.texts.isEmpty());
        QCOMPARE(dialog.control<QLineEdit>(kVideoLengthEdit)->text(), QStringLiteral("42"));
        QVERIFY(dialog.isVisible());
    }

    // Confirmed, Default writes what `velltarn menu --factory` writes.
    void confirmingWritesWhatFactoryWrites_data() {
        QTest::addColumn<int>("model");
        QTest::newRow("standard") << 1;
        QTest::newRow("C140") << 4;
        QTest::newRow("B450") << kB450;
        QTest::newRow("A270") << 14;
    }
    void confirmingWritesWhatFactoryWrites() {
        QFETCH(int, model);
        CameraDialog dialog(m_test.services(), model);
        open(dialog);
        press(dialog.control<QPushButton>(kDefault));
        QCOMPARE(m_test.messages.questions.size(), 1);
        const QByteArray written = m_card.file();
        QCOMPARE(written.size(), kMenuFileSize);
        QCOMPARE(written,
                 writtenByCommandLine(QStringLiteral("menu"), model, {}, QStringLiteral("menu.dat"),
                                      {QStringLiteral("--factory"), QStringLiteral("--clock"),
                                       QStringLiteral("2016-03-05T14:07:09")}));
    }

    // The B450's clock is a text the user may edit; Generate reads it in the date format the
    // list shows. After Default selects its own date format, the clock must be shown in that
    // format, or the day would be read as the month (and a day over 12 refused).
    void defaultShowsTheClockInTheFormatItSelects_data() {
        QTest::addColumn<int>("dateFormat"); // chosen before Default
        QTest::addColumn<int>("day");
        for (int dateFormat = 0; dateFormat < 3; ++dateFormat) {
            for (const int day : {1, 5, 12, 13, 28, 31})
                QTest::addRow("format %d, day %d", dateFormat, day) << dateFormat << day;
        }
    }
    void defaultShowsTheClockInTheFormatItSelects() {
        QFETCH(int, dateFormat);
        QFETCH(int, day);
        m_test.clock.set(QDateTime(QDate(2016, 3, day), QTime(14, 7, 9)));
        CameraDialog dialog(m_test.services(), kB450);
        open(dialog);
        choose(dialog.control<QComboBox>(kDateFormatList), dateFormat);
        press(dialog.control<QPushButton>(kDefault));
        press(dialog.control<QPushButton>(kGenerate));
        QCOMPARE(m_test.messages.texts.size(), 2); // Default's and Generate's success
        const QByteArray written = m_card.file();
        QCOMPARE(written.size(), kMenuFileSize);
        QCOMPARE(int(uchar(written.at(MenuOffset::Clock))), 2016 - kMenuYearBase);
        QCOMPARE(int(uchar(written.at(MenuOffset::Clock + 1))), 3);
        QCOMPARE(int(uchar(written.at(MenuOffset::Clock + 2))), day);
    }
};

QTEST_MAIN(TestDefaultQuestion)
#include "test_default_question.moc"
