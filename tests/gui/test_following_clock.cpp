// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/menu_format.h"
#include "camera/ui/camera_dialog.h"
#include "fixtures/cli_runner.h"
#include "fixtures/test_card.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The camera windows show the computer's clock as it runs, and Generate writes the clock shown
// at that moment: a window left open writes the time of Generate, not the time it opened. A clock
// the user types stays as typed until Get Time.
class TestFollowingClock : public QObject {
    Q_OBJECT

    TestServices m_test;
    TestCard m_card;

    static constexpr int kStandard = 1;
    static constexpr int kA270 = 14;
    static constexpr int kB450 = 13;
    static constexpr int kGenerate = 1;
    static constexpr int kDefault = 1062;
    static constexpr int kClockEdit = 1030;
    static constexpr int kGetTime = 1031;
    static constexpr int kVideoLengthEdit = 1002;
    static constexpr int kFolderEdit = 1064;
    // A tick waits for the next second of the computer's clock; this is more than one second.
    static constexpr int kPastATick = 1200;

    static QLineEdit* clockEdit(CameraDialog& dialog) {
        return dialog.control<QLineEdit>(kClockEdit);
    }

    void open(CameraDialog& dialog) {
        dialog.show();
        type(dialog.control<QLineEdit>(kFolderEdit), m_card.path());
    }

    // The clock in the written menu.dat.
    QDateTime writtenClock() const {
        const QByteArray file = m_card.file();
        if (file.size() != kMenuFileSize)
            return {};
        const auto at = [&](int index) { return int(uchar(file.at(MenuOffset::Clock + index))); };
        return QDateTime(QDate(kMenuYearBase + at(0), at(1), at(2)), QTime(at(3), at(4), at(5)));
    }

    static QString shownIn(const QDateTime& time, int model) {
        // The B450 shows its clock month first, the others year first.
        return time.toString(model == kB450 ? "MM/dd/yyyy HH:mm:ss" : "yyyy/MM/dd HH:mm:ss");
    }

  private Q_SLOTS:
    void init() {
        startAfresh(m_test);
        QVERIFY(m_card.empty());
    }

    // Ten minutes after the window opened, Generate and Default write the clock of that moment,
    // whether or not a tick has shown it yet.
    void aWindowLeftOpenWritesTheTimeOfItsWrite_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("tickFirst"); // a tick shows the new time before the press
        for (const auto& [name, model] : {std::pair{"standard", kStandard},
                                          std::pair{"A270", kA270}, std::pair{"B450", kB450}}) {
            QTest::addRow("%s, Generate", name) << model << kGenerate << false;
            QTest::addRow("%s, Generate after a tick", name) << model << kGenerate << true;
        }
        // The other models' Default writes a file without a clock.
        QTest::newRow("standard, Default") << kStandard << kDefault << false;
    }
    void aWindowLeftOpenWritesTheTimeOfItsWrite() {
        QFETCH(int, model);
        QFETCH(int, button);
        QFETCH(bool, tickFirst);
        const QDateTime opened(QDate(2016, 3, 5), QTime(14, 7, 9));
        m_test.clock.set(opened);
        CameraDialog dialog(m_test.services(), model);
        open(dialog);
        QCOMPARE(clockEdit(dialog)->text(), shownIn(opened, model));
        const QDateTime later = opened.addSecs(10 * 60);
        m_test.clock.set(later);
        if (tickFirst)
            QTRY_COMPARE(clockEdit(dialog)->text(), shownIn(later, model));
        press(dialog.control<QPushButton>(button));
        if (button == kDefault)
            QCOMPARE(m_card.file(),
                     writtenByCommandLine(QStringLiteral("menu"), model, {},
                                          QStringLiteral("menu.dat"),
                                          {QStringLiteral("--factory"), QStringLiteral("--clock"),
                                           later.toString(Qt::ISODate)}));
        else
            QCOMPARE(writtenClock(), later);
        QCOMPARE(clockEdit(dialog)->text(), shownIn(later, model));
    }

    // The shown clock turns with the computer's, the date too when the second crosses midnight.
    void theShownClockFollowsTheComputersClock_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QDateTime>("before");
        const QDateTime newYear(QDate(2016, 12, 31), QTime(23, 59, 59));
        const QDateTime leapDay(QDate(2016, 2, 28), QTime(23, 59, 59));
        const QDateTime minute(QDate(2016, 3, 5), QTime(14, 7, 59));
        QTest::newRow("standard, new year") << kStandard << newYear;
        QTest::newRow("standard, leap day") << kStandard << leapDay;
        QTest::newRow("standard, next minute") << kStandard << minute;
        QTest::newRow("B450, new year") << kB450 << newYear;
        QTest::newRow("B450, leap day") << kB450 << leapDay;
    }
    void theShownClockFollowsTheComputersClock() {
        QFETCH(int, model);
        QFETCH(QDateTime, before);
        m_test.clock.set(before);
        CameraDialog dialog(m_test.services(), model);
        open(dialog);
        QCOMPARE(clockEdit(dialog)->text(), shownIn(before, model));
        const QDateTime after = before.addSecs(1);
        m_test.clock.set(after);
        QTRY_COMPARE(clockEdit(dialog)->text(), shownIn(after, model));
        press(dialog.control<QPushButton>(kGenerate));
        QCOMPARE(writtenClock(), after);
    }

    // A clock typed into the B450's field is written as typed: the ticks leave it alone. Get
    // Time takes the computer's clock again and follows it from then on.
    void aTypedClockStaysUntilGetTime() {
        const QDateTime opened(QDate(2016, 3, 5), QTime(14, 7, 9));
        m_test.clock.set(opened);
        CameraDialog dialog(m_test.services(), kB450);
        open(dialog);
        type(clockEdit(dialog), QStringLiteral("12/24/2019 08:30:00"));
        m_test.clock.set(opened.addSecs(60));
        QTest::qWait(kPastATick);
        QCOMPARE(clockEdit(dialog)->text(), QString("12/24/2019 08:30:00"));
        press(dialog.control<QPushButton>(kGenerate));
        QCOMPARE(writtenClock(), QDateTime(QDate(2019, 12, 24), QTime(8, 30)));

        m_test.clock.set(opened.addSecs(120));
        press(dialog.control<QPushButton>(kGetTime));
        QCOMPARE(clockEdit(dialog)->text(), shownIn(opened.addSecs(120), kB450));
        m_test.clock.set(opened.addSecs(121));
        QTRY_COMPARE(clockEdit(dialog)->text(), shownIn(opened.addSecs(121), kB450));
        m_test.clock.set(opened.addSecs(600));
        press(dialog.control<QPushButton>(kGenerate));
        QCOMPARE(writtenClock(), opened.addSecs(600));
    }

    // A tick changes the clock's field only: a number typed elsewhere and not yet read stays,
    // and so do the cursor and a selection in the clock's own field.
    void aTickChangesOnlyTheClock() {
        const QDateTime opened(QDate(2016, 3, 5), QTime(14, 7, 9));
        m_test.clock.set(opened);
        CameraDialog dialog(m_test.services(), kB450);
        open(dialog);
        dialog.control<QLineEdit>(kVideoLengthEdit)->setText(QStringLiteral("42"));
        QLineEdit* clock = clockEdit(dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        clock->setFocus(Qt::MouseFocusReason);
        clock->setSelection(11, 2);
        m_test.clock.set(opened.addSecs(3600));
        QTRY_COMPARE(clock->text(), shownIn(opened.addSecs(3600), kB450));
        QCOMPARE(dialog.control<QLineEdit>(kVideoLengthEdit)->text(), QString("42"));
        QCOMPARE(clock->selectionStart(), 11);
        QCOMPARE(clock->selectedText(), QString("15"));
    }
};

QTEST_MAIN(TestFollowingClock)
#include "test_following_clock.moc"
