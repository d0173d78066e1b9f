// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/ui/camera_dialog.h"
#include "common/crc16.h"
#include "common/session.h"
#include "fixtures/test_card.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// What the C140, B380 and C380 camera dialogs do differently from the standard one: their
// bytes from offset 31 on, Beep Sound and SD Cycle, the second timer, a Default that writes
// the factory-settings form and resets its own set of controls, and the order in which their
// values are checked.
class TestFamilyDialogs : public QObject {
    Q_OBJECT

    TestServices m_test;
    // One card serves the whole run, so what one data row writes would still be there for the next
    // if init() did not empty it.
    TestCard m_card;

    // The second timer's switch and its start hour, start minute, stop hour and stop minute
    // fields, and where the file keeps them.
    struct Timer2 {
        // `list` and `edits` are control numbers, while `switchByte` is an offset in the file. The
        // four times follow the switch byte directly, in the order of `edits`.
        int list;
        std::array<int, 4> edits;
        int switchByte;
    };
    // The same number means different controls by family: 1048 is the timer's switch on a B380
    // dialog but the start hour field on the others. Take the ids from here rather than writing
    // them into a test that runs for several families.
    static Timer2 timer2Of(int model) {
        if (modelInfo(model).camera == CameraDialogKind::B380)
            return {1048, {1042, 1045, 1046, 1047}, 31};
        // Offsets 31 and 32 hold Beep Sound and SD Cycle in these dialogs, so the timer starts two
        // bytes later than in the B380 kind.
        return {1052, {1048, 1049, 1050, 1051}, 33};
    }

    QLineEdit* edit(CameraDialog& dialog, int id) { return dialog.control<QLineEdit>(id); }
    QComboBox* combo(CameraDialog& dialog, int id) { return dialog.control<QComboBox>(id); }

    // Fills in the folder field before each press, so that the button writes to the test card. The
    // `::` is needed because this member hides the free function of the same name.
    void press(CameraDialog& dialog, int button) {
        edit(dialog, 1064)->setText(m_card.path());
        ::press(dialog.control<QPushButton>(button));
    }

    // A settings file as the camera reads it: `settings` are bytes 0..55, then the checksum
    // of bytes 0..49 and CR LF.
    static QByteArray settingsFile(QByteArray settings) {
        // Callers may pass only the bytes up to the last one that matters; the rest become zero.
        // Input longer than 56 bytes would be cut.
        settings.resize(56, '\0');
        const quint16 crc = crc16Xmodem(QByteArrayView(settings).first(50));
        // The checksum goes in low byte first: 0x1234 would be stored as 34 12. The finished file
        // has 56 + 2 + 2 = 60 bytes.
        settings.append(char(crc & 0xFF)).append(char(crc >> 8)).append("\r\n");
        return settings;
    }

    static void addFamilyRows() {
        QTest::addColumn<int>("model");
        QTest::newRow("C140M") << 2;
        QTest::newRow("B380MG") << 6;
        QTest::newRow("C380MG") << 8;
    }

  private Q_SLOTS:
    // Qt Test runs this before every data row, not just once per test function, so messages and
    // files never carry over from row to row.
    void init() {
        startAfresh(m_test);
        QVERIFY(m_card.empty());
    }

    // Generate right after opening, English, display mode 0, clock 5 March 2016 14:07:09.
    void generateRightAfterOpening_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("message");
        const QByteArray clock = QByteArray::fromHex("0603050e0709");
        // Builds bytes 0..48: `first14` fills 0..13, the clock 14..19, zeros run to 28, then come
        // 2 at 29 and 0 at 30. `from31` starts at 31, zeros fill up to 47, and 48 is 1.
        // settingsFile() pads the rest.
        const auto bytes = [&clock](const char* first14, const char* from31) {
            QByteArray settings = QByteArray::fromHex(first14) + clock;
            settings.resize(29, '\0');
            settings.append(char(2)).append(char(0)).append(QByteArray::fromHex(from31));
            settings.resize(48, '\0');
            settings.append(char(1));
            return settings;
        };
        const QString shortMessage = QStringLiteral("Configuration file is generated");
        const QString longMessage = QStringLiteral("Camera menu configuration file is generated");
        QTest::newRow("C140M: beep on, side PIR on")
            << 2 << bytes("0000010009000100000101000000", "01") << shortMessage;
        // Differs from the C140M row only in byte 9, which is 0 here because the side PIR is off.
        QTest::newRow("C381MG: its side PIR opens off")
            << 10 << bytes("0000010009000100000001000000", "01") << shortMessage;
        // Byte 2 is 0 here as well, where the other three rows have 1, and the message is the
        // longer one.
        QTest::newRow("B380MG: byte 9 always 1, nothing from 31 on")
            << 6 << bytes("0000000009000100000101000000", "") << longMessage;
        QTest::newRow("C380MG: byte 9 always 0")
            << 8 << bytes("0000010009000100000001000000", "01") << shortMessage;
    }
    void generateRightAfterOpening() {
        QFETCH(int, model);
        QFETCH(QByteArray, settings);
        QFETCH(QString, message);
        CameraDialog dialog(m_test.services(), model);
        press(dialog, 1);
        // Compared as spaced hex so that a failure prints readable bytes. The whole file is
        // compared, checksum and line end included.
        QCOMPARE(m_card.file().toHex(' '), settingsFile(settings).toHex(' '));
        QCOMPARE(m_test.messages.texts, QStringList{message});
    }

    void beepAndSdCycleReachBytes31And32_data() {
        QTest::addColumn<int>("model");
        QTest::newRow("C140MG") << 4;
        QTest::newRow("C380MG") << 8;
    }
    void beepAndSdCycleReachBytes31And32() {
        QFETCH(int, model);
        CameraDialog dialog(m_test.services(), model);
        // Both choices are the opposite of what an untouched C380MG writes, 01 00. A choice that
        // is ignored, or two swapped bytes, would therefore not give the expected 00 01.
        choose(combo(dialog, 1042), 0); // Beep Sound Off
        choose(combo(dialog, 1046), 1); // SD Cycle On
        press(dialog, 1);
        QCOMPARE(m_card.file().mid(31, 2), QByteArray::fromHex("0001"));
    }

    // The second timer's fields are locked until it is switched on; its times reach the file
    // in the order start hour, start minute, stop hour, stop minute, the last valid values
    // included.
    void secondTimerLocksAndReachesItsBytes_data() { addFamilyRows(); }
    void secondTimerLocksAndReachesItsBytes() {
        QFETCH(int, model);
        const Timer2 timer = timer2Of(model);
        CameraDialog dialog(m_test.services(), model);
        for (int id : timer.edits)
            QVERIFY(edit(dialog, id)->isReadOnly());
        choose(combo(dialog, timer.list), 1);
        for (int id : timer.edits)
            QVERIFY(!edit(dialog, id)->isReadOnly());
        // 23 and 59 are the highest valid hour and minute. All four values differ, so two fields
        // written in each other's place would show up.
        const QStringList typed{QStringLiteral("23"), QStringLiteral("59"), QStringLiteral("1"),
                                QStringLiteral("2")};
        for (size_t index = 0; index < timer.edits.size(); ++index)
            type(edit(dialog, timer.edits[index]), typed.at(static_cast<qsizetype>(index)));
        press(dialog, 1);
        // 01 is the switch, then 0x17 = 23, 0x3b = 59, 1 and 2. That covers offsets 31..35 for the
        // B380MG and 33..37 for the other two.
        QCOMPARE(m_card.file().mid(timer.switchByte, 5), QByteArray::fromHex("01173b0102"));
        QVERIFY(m_test.messages.texts.size() == 1);
        choose(combo(dialog, timer.list), 0);
        for (int id : timer.edits)
            QVERIFY(edit(dialog, id)->isReadOnly());
    }

    // Default writes the factory-settings form whatever the dialog shows, and resets the
    // controls its family resets; the others keep what the user chose.
    void defaultWritesFactorySettingsAndResets_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("videoSize"); // shown after Default
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("timer2StartHour");
        QTest::addColumn<int>("beep"); // -1: the dialog has none
        QTest::addColumn<int>("sdCycle");
        // The values after the model number are read in column order: video size 1, interval "1",
        // start hour "0", beep 1, SD Cycle 1. The test sets beep to 0 and SD Cycle to 1
        // beforehand, so beep was reset and SD Cycle was kept.
        QTest::newRow("C140M resets the interval and timer 2, keeps SD Cycle") << 2 << 1 << "1"
                                                                               << "0" << 1 << 1;
        QTest::newRow("B380MG keeps the interval and the timer 2 times") << 6 << 0 << "30"
                                                                         << "5" << -1 << -1;
        QTest::newRow("C380MG keeps interval, timer 2 times, beep and SD Cycle") << 8 << 0 << "30"
                                                                                 << "5" << 0 << 1;
    }
    void defaultWritesFactorySettingsAndResets() {
        QFETCH(int, model);
        QFETCH(int, videoSize);
        QFETCH(QString, interval);
        QFETCH(QString, timer2StartHour);
        QFETCH(int, beep);
        QFETCH(int, sdCycle);
        const Timer2 timer = timer2Of(model);
        CameraDialog dialog(m_test.services(), model);
        // Each value set here differs from what a reset would leave, for example video size 2
        // against 1 or 0, and interval 30 against 1. Reset and kept controls can thus be told
        // apart.
        choose(combo(dialog, 1015), 2);
        choose(combo(dialog, 1013), 1);
        type(edit(dialog, 1003), QStringLiteral("30"));
        // The timer has to be switched on before its start hour is typed, since the field is
        // read-only until then.
        choose(combo(dialog, timer.list), 1);
        type(edit(dialog, timer.edits[0]), QStringLiteral("5"));
        // Without this condition the B380MG row would ask for a combo box under 1042 and 1046,
        // which in that dialog are the second timer's start hour and stop hour fields.
        if (beep >= 0) {
            choose(combo(dialog, 1042), 0);
            choose(combo(dialog, 1046), 1);
        }
        press(dialog, 1062);

        // Expected form: four FF bytes, zeros, and 1 at offset 48. The checksum a1 bb is written
        // out rather than computed, so this check does not rest on crc16Xmodem().
        QByteArray factory(56, '\0');
        factory.replace(0, 4, QByteArray::fromHex("ffffffff"));
        factory[48] = 1;
        QCOMPARE(m_card.file().toHex(' '), (factory + QByteArray::fromHex("a1bb0d0a")).toHex(' '));
        QCOMPARE(m_test.messages.texts.last(),
                 QStringLiteral("Camera menu factory settings file has been generated"));

        QCOMPARE(combo(dialog, 1013)->currentIndex(), 0);
        QCOMPARE(combo(dialog, 1015)->currentIndex(), videoSize);
        QCOMPARE(combo(dialog, 1044)->currentIndex(), 1);
        QCOMPARE(edit(dialog, 1003)->text(), interval);
        QCOMPARE(combo(dialog, timer.list)->currentIndex(), 0);
        QCOMPARE(edit(dialog, timer.edits[0])->text(), timer2StartHour);
        // Default switches the timer off in every family, so the field is locked again even where
        // its text "5" is kept.
        QVERIFY(edit(dialog, timer.edits[0])->isReadOnly());
        if (beep >= 0) {
            QCOMPARE(combo(dialog, 1042)->currentIndex(), beep);
            QCOMPARE(combo(dialog, 1046)->currentIndex(), sdCycle);
        }
    }

    void defaultMessageInChinese_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("message");
        QTest::newRow("C140M") << 2 << QStringLiteral("相机菜单出厂设置文件已经生成");
        // The text is compared exactly, so the space at the start of this message must stay.
        QTest::newRow("B380MG, with its leading space")
            << 6 << QStringLiteral(" 相机菜单出厂设置文件已经生成");
        QTest::newRow("C380MG") << 8 << QStringLiteral("相机菜单出厂设置文件已经生成");
    }
    void defaultMessageInChinese() {
        QFETCH(int, model);
        QFETCH(QString, message);
        m_test.session.language = kLanguageChinese;
        m_test.session.chineseSystem = true;
        CameraDialog dialog(m_test.services(), model);
        press(dialog, 1062);
        QCOMPARE(m_test.messages.texts, QStringList{message});
    }

    // Two values of the second timer out of range at once: only the first in the family's
    // order is reported, with its limits, and the focus goes to it.
    void firstFailingValueOnly_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("reported");
        QTest::addColumn<QString>("message");
        // The limits in the message tell which check came first: 23 belongs to an hour, 59 to a
        // minute.
        QTest::newRow("C140M: start hour before start minute")
            << 2 << 1048 << "Please enter an integer between 0 and 23!";
        QTest::newRow("C380MG: start hour before start minute")
            << 8 << 1048 << "Please enter an integer between 0 and 23!";
        QTest::newRow("B380MG: start minute before start hour")
            << 6 << 1045 << "Please enter an integer between 0 and 59!";
    }
    void firstFailingValueOnly() {
        QFETCH(int, model);
        QFETCH(int, reported);
        QFETCH(QString, message);
        const Timer2 timer = timer2Of(model);
        CameraDialog dialog(m_test.services(), model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        choose(combo(dialog, timer.list), 1);
        // Both values must be in place before the controls are read: 30 is above the hour limit of
        // 23, and 99 above the minute limit of 59.
        edit(dialog, timer.edits[0])->setText(QStringLiteral("30"));
        edit(dialog, timer.edits[1])->setText(QStringLiteral("99"));
        // Reading the controls directly tests the checks without pressing a button. The exact list
        // below also fails if the second bad value is reported too.
        QVERIFY(!dialog.readControls());
        QCOMPARE(m_test.messages.texts, QStringList{message});
        // The dialog is asked for its own focus widget, which does not depend on the window being
        // the active one.
        QTRY_COMPARE(dialog.focusWidget(), edit(dialog, reported));
    }

    void titleNamesTheModel_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("title");
        QTest::newRow("C270MG") << 7 << "Vell Tarn C270";
        QTest::newRow("B381MG") << 9 << "Vell Tarn B381";
    }
    void titleNamesTheModel() {
        QFETCH(int, model);
        QFETCH(QString, title);
        CameraDialog dialog(m_test.services(), model);
        QCOMPARE(dialog.windowTitle(), title);
    }
};

// Provides main() with a QApplication and runs the private slots, pairing each test with the
// `_data` function of the same name.
QTEST_MAIN(TestFamilyDialogs)
#include "test_family_dialogs.moc"
