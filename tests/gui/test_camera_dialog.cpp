// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/ui/camera_dialog.h"
#include "cards/card_file.h"
#include "common/session.h"
#include "fixtures/test_card.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"
#include "fixtures/widget_queries.h"
#include "fixtures/write_faults.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Drives the camera settings dialog through its controls and checks the bytes of the menu.dat it
// writes, the messages shown and the state left in the window. Each test builds its own dialog
// from the shared fake services, so session, clock and folder answers it depends on are set before
// the dialog, or the button that uses them, needs them. Values then go into the controls, the card
// folder into field 1064, and a button press starts the write. The card is read straight after
// press returns, so that helper has to come back with the write already ended.
class TestCameraDialog : public QObject {
    Q_OBJECT

    TestServices m_test;
    // Both fixtures live as long as the test object, so settings, messages and files would carry
    // over from one test to the next without init.
    TestCard m_card;

    // Controls are looked up by number. The same number in decimal is the widget's object name,
    // which is why other tests find buttons with findChild and "1" or "1062".
    QLineEdit* edit(CameraDialog& dialog, int id) { return dialog.control<QLineEdit>(id); }
    QComboBox* combo(CameraDialog& dialog, int id) { return dialog.control<QComboBox>(id); }

    // Uses type rather than setText, so the folder arrives the way a user enters it. Tests that
    // want the raw text in the field, with no field rule run on it, call setText themselves.
    void useCard(CameraDialog& dialog) { type(edit(dialog, 1064), m_card.path()); }

    // Two hex digits make one byte, so "0100230000" is the five bytes 1, 0, 35, 0, 0.
    static QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

    // A file that cannot be opened gives the same empty array as an empty file. Comparing with
    // known non-empty content therefore also fails when the file has vanished.
    static QByteArray readAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

  private Q_SLOTS:
    // Qt Test runs this before every test function and again before every data row. If a check
    // fails here, the test or row that follows is not run.
    void init() {
        startAfresh(m_test);
        QVERIFY(m_card.empty());
    }

    // The columns image and video are the list positions selected when the dialog opens, not
    // sizes. Position 1 in the standard image list is 12MP, while B270MG has 12MP at position 0
    // because its list is ordered differently.
    void listsDependOnTheModel_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<int>("image");
        QTest::addColumn<QStringList>("videos");
        QTest::addColumn<int>("video");
        QTest::addColumn<bool>("sdCycleShown");
        QTest::addColumn<int>("modes");
        const QStringList standard{"5MP", "12MP", "1.3MP"};
        const QStringList vga{"640x480", "320x240"};
        const QStringList fullHd{"1920x1080", "1280x720", "640x480", "320x240"};
        QTest::newRow("B140M") << 1 << standard << 0 << vga << 0 << false << 3;
        QTest::newRow("B140MG") << 3 << standard << 0 << vga << 0 << false << 3;
        QTest::newRow("B270MG") << 5 << QStringList{"12MP", "5MP", "1.3MP"} << 0
                                << QStringList{"1280x720", "640x480", "320x240"} << 0 << false << 3;
        QTest::newRow("B140MG-1080P") << 15 << standard << 1 << fullHd << 1 << true << 3;
        QTest::newRow("B270MG-1080P") << 16 << standard << 1 << fullHd << 1 << true << 3;
        // Model 0 has two entries in the mode list where the other rows have three, and it opens
        // on the second image size although its video list is the short one.
        QTest::newRow("model 0") << 0 << standard << 1 << vga << 0 << false << 2;
    }
    void listsDependOnTheModel() {
        QFETCH(int, model);
        QFETCH(QStringList, images);
        QFETCH(int, image);
        QFETCH(QStringList, videos);
        QFETCH(int, video);
        QFETCH(bool, sdCycleShown);
        QFETCH(int, modes);
        m_test.session.model = model;
        CameraDialog dialog(m_test.services(), model);
        QCOMPARE(listEntries(combo(dialog, 1014)), images);
        QCOMPARE(combo(dialog, 1014)->currentIndex(), image);
        QCOMPARE(listEntries(combo(dialog, 1015)), videos);
        QCOMPARE(combo(dialog, 1015)->currentIndex(), video);
        QCOMPARE(combo(dialog, 1013)->count(), modes);
        // The dialog is never shown here, so isVisible would be false for every control.
        // isVisibleTo asks whether the control would appear if the dialog did. The label 1051 has
        // to follow its list 1052, or a caption would stand alone.
        QCOMPARE(combo(dialog, 1052)->isVisibleTo(&dialog), sdCycleShown);
        QCOMPARE(dialog.control<QLabel>(1051)->isVisibleTo(&dialog), sdCycleShown);
        QCOMPARE(dialog.windowTitle(), QString::fromLatin1(modelInfo(model).title));
    }

    void sdCycleSelectionReachesByte36OnlyWhereShown_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("byte36");
        QTest::newRow("B140MG-1080P") << 15 << 1;
        QTest::newRow("B270MG-1080P") << 16 << 1;
        QTest::newRow("B270MG") << 5 << 0;
    }
    // The second entry of list 1052 must arrive as 1 in byte 36. Where the model hides the list
    // nothing is chosen, and the byte must stay 0.
    void sdCycleSelectionReachesByte36OnlyWhereShown() {
        QFETCH(int, model);
        QFETCH(int, byte36);
        CameraDialog dialog(m_test.services(), model);
        if (combo(dialog, 1052)->isVisibleTo(&dialog))
            choose(combo(dialog, 1052), 1);
        useCard(dialog);
        press(dialog.findChild<QPushButton*>("1"));
        QCOMPARE(int(m_card.file().at(36)), byte36);
    }

    // The unit travels inside the interval byte: 45 with the unit list on its first entry,
    // seconds, is stored as 45 + 128 = 173.
    void intervalInSecondsIsWrittenPlus128() {
        CameraDialog dialog(m_test.services(), 1);
        choose(combo(dialog, 1029), 0);
        type(edit(dialog, 1003), "45");
        useCard(dialog);
        press(dialog.findChild<QPushButton*>("1"));
        // 173 does not fit a signed char, so both sides are compared as unsigned; otherwise the
        // result would depend on the platform's char.
        QCOMPARE(uchar(m_card.file().at(6)), uchar(173));
        QCOMPARE(m_test.messages.texts.last(),
                 QString("Camera menu configuration file is generated"));
    }

    // The interval a Generate wrote stays with the run that opened the dialog, for the next
    // camera dialog of that run.
    void theIntervalWrittenStaysWithTheRun() {
        {
            CameraDialog dialog(m_test.services(), 1);
            choose(combo(dialog, 1029), 0);
            type(edit(dialog, 1003), "45");
            useCard(dialog);
            press(dialog.findChild<QPushButton*>("1"));
        }
        // The dialog is already destroyed at this point, so the value must have reached the
        // session itself. It is kept in its file form, 45 + 128, with the unit still in it.
        QCOMPARE(m_test.session.menuInterval, 173);
    }

    // In both unit and switchUnitTo, -1 means the unit list is left alone. An empty messages list
    // is a check too: the value must then be corrected or kept without a word to the user.
    void fieldRules_data() {
        QTest::addColumn<int>("unit"); // interval unit chosen first, -1 for none
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("switchUnitTo");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("minute 0 becomes 1") << 1 << 1003 << "0" << -1 << "1" << QStringList{};
        QTest::newRow("seconds 0 kept") << 0 << 1003 << "0" << -1 << "0" << QStringList{};
        // Seconds allow 0 and minutes do not, so changing the unit has to correct a value that was
        // fine when typed: the 0 stays while the unit is seconds and turns into 1 on the switch.
        QTest::newRow("0 s switched to minutes") << 0 << 1003 << "0" << 1 << "1" << QStringList{};
        // An interval above 60 falls back to 1, not to the nearest limit, and a video length
        // outside 1 to 60 falls back to 10.
        QTest::newRow("interval 61 becomes 1")
            << 0 << 1003 << "61" << -1 << "1"
            << QStringList{"Please enter an integer between 0 and 60!"};
        QTest::newRow("video length 0 becomes 10")
            << -1 << 1002 << "0" << -1 << "10"
            << QStringList{"Please enter an integer between 1 and 60!"};
        QTest::newRow("video length 61 becomes 10")
            << -1 << 1002 << "61" << -1 << "10"
            << QStringList{"Please enter an integer between 1 and 60!"};
        QTest::newRow("video length 60 kept") << -1 << 1002 << "60" << -1 << "60" << QStringList{};
    }
    void fieldRules() {
        QFETCH(int, unit);
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(int, switchUnitTo);
        QFETCH(QString, shown);
        QFETCH(QStringList, messages);
        CameraDialog dialog(m_test.services(), 1);
        // The unit comes before the typed value because the rule for 0 depends on it; the second
        // switch comes after, to test the correction made by the change itself.
        if (unit >= 0)
            choose(combo(dialog, 1029), unit);
        type(edit(dialog, field), typed);
        if (switchUnitTo >= 0)
            choose(combo(dialog, 1029), switchUnitTo);
        QCOMPARE(edit(dialog, field)->text(), shown);
        QCOMPARE(m_test.messages.texts, messages);
    }

    void outOfRangeShowsTheRangeAndResets_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("switchList");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("message");
        QTest::newRow("time-lapse minute")
            << 2 << 1033 << 1039 << "Please enter an integer between 0 and 59!";
        QTest::newRow("timer 1 start hour")
            << 2 << 1025 << 1017 << "Please enter an integer between 0 and 23!";
        QTest::newRow("timer 2 stop minute")
            << 2 << 1048 << 1047 << "Please enter an integer between 0 and 59!";
        QTest::newRow("Chinese") << 1 << 1033 << 1040 << "请输入一个介于0和59之间的值!";
    }
    // 75 is typed in each row because it lies outside both ranges, 0 to 23 for hours and 0 to 59
    // for minutes and seconds. The field must go back to 0, show one message with its own range
    // and keep the focus, so the user can type again.
    void outOfRangeShowsTheRangeAndResets() {
        QFETCH(int, language);
        QFETCH(int, switchList);
        QFETCH(int, field);
        QFETCH(QString, message);
        m_test.session.language = language;
        m_test.session.chineseSystem = language == 1;
        CameraDialog dialog(m_test.services(), 1);
        dialog.show();
        // Time lapse is switched on with its first entry, the timers with their second.
        choose(combo(dialog, switchList), switchList == 1033 ? 0 : 1);
        // The fields are read-only until their switch is on. Without this check, a switch that
        // failed to unlock the field would show up as a puzzling missing message further down.
        QVERIFY(!edit(dialog, field)->isReadOnly());
        type(edit(dialog, field), "75");
        QCOMPARE(m_test.messages.texts, QStringList{message});
        QCOMPARE(edit(dialog, field)->text(), QString("0"));
        // focusWidget names the child that holds the focus within this window, even if the window
        // system has not made the window active.
        QCOMPARE(dialog.focusWidget(), edit(dialog, field));
    }

    void aFailedCheckStopsTheExchangeAtItsField() {
        CameraDialog dialog(m_test.services(), 1);
        choose(combo(dialog, 1033), 0);
        choose(combo(dialog, 1048), 1);
        // A value outside its range that no field rule resets stops every exchange there, so
        // nothing after it in the exchange order is read.
        edit(dialog, 1039)->setText("99");
        // This value is valid but comes later in the exchange order than the bad one, so it shows
        // where the exchange stopped.
        edit(dialog, 1047)->setText("30");
        QVERIFY(!dialog.readControls());
        // The bad value itself does reach the form: 99 is stored and then fails its check. Timer
        // 2's minute is still 0 and not 30, because the exchange ended before it. A false result
        // from readControls therefore leaves a form that is partly updated and must not be
        // written.
        QCOMPARE(dialog.currentForm().lapseMinute, 99);
        QCOMPARE(dialog.currentForm().timer2StopMinute, 0);
        QCOMPARE(m_test.messages.texts, QStringList{"Please enter an integer between 0 and 59!"});
        // Generate refuses rather than write a file with a value the camera cannot take.
        useCard(dialog);
        press(dialog.findChild<QPushButton*>("1"));
        QVERIFY(m_card.file().isEmpty());
    }

    // Switching a group off locks its fields but does not clear them, and the file still carries
    // their values. A change that zeroes them on Off would break both the window and the bytes
    // checked at the end.
    void switchesLockTheirFieldsButKeepTheirValues() {
        CameraDialog dialog(m_test.services(), 1);
        const int lapse[] = {1038, 1039, 1040};
        for (int id : lapse)
            QVERIFY(edit(dialog, id)->isReadOnly());
        choose(combo(dialog, 1033), 0); // On
        type(edit(dialog, 1038), "1");
        type(edit(dialog, 1039), "2");
        type(edit(dialog, 1040), "3");
        choose(combo(dialog, 1033), 1); // Off
        for (int id : lapse)
            QVERIFY(edit(dialog, id)->isReadOnly());
        QCOMPARE(edit(dialog, 1039)->text(), QString("2"));

        choose(combo(dialog, 1025), 1);
        for (int id : {1017, 1022, 1023, 1024})
            QVERIFY(!edit(dialog, id)->isReadOnly());
        choose(combo(dialog, 1032), 1);
        for (int id : {1034, 1035, 1036, 1037})
            QVERIFY(combo(dialog, id)->isEnabled());
        // Picks a high entry in the second of the four lists, so a mix-up in the order of the
        // characters shows in the file.
        choose(combo(dialog, 1035), 35);

        useCard(dialog);
        press(dialog.findChild<QPushButton*>("1"));
        const QByteArray file = m_card.file();
        // Byte 10 is the position chosen last in the time-lapse list, where Off is 1, and the 1, 2
        // and 3 typed before follow in bytes 11 to 13 although the switch is off.
        QCOMPARE(file.mid(10, 4), hex("01010203"));
        QCOMPARE(int(file.at(8)), 1);
        // Byte 24 is 1 and the four character positions follow; 0x23 is 35, the entry picked in
        // list 1035, in second place.
        QCOMPARE(file.mid(24, 5), hex("0100230000"));
    }

    void getTimeShowsTheClockInTheChosenFormat_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("shown");
        QTest::newRow("YYMMDD") << 0 << "2016/03/05 14:07:09";
        QTest::newRow("MMDDYY") << 1 << "03/05/2016 14:07:09";
        QTest::newRow("DDMMYY") << 2 << "05/03/2016 14:07:09";
    }
    // The clock is moved on after the dialog opens, so the expected text can come only from
    // pressing Get Time and not from the time shown at the start.
    void getTimeShowsTheClockInTheChosenFormat() {
        QFETCH(int, format);
        QFETCH(QString, shown);
        m_test.clock.set(QDateTime(QDate(2015, 1, 1), QTime(0, 0)));
        CameraDialog dialog(m_test.services(), 1);
        // Opening the dialog already captures the clock once and shows it year first.
        QCOMPARE(edit(dialog, 1030)->text(), QString("2015/01/01 00:00:00"));
        m_test.clock.set(QDateTime(QDate(2016, 3, 5), QTime(14, 7, 9)));
        combo(dialog, 1044)->setCurrentIndex(format);
        press(dialog.findChild<QPushButton*>("1031"));
        QCOMPARE(edit(dialog, 1030)->text(), shown);
        // The clock captured last is the one written.
        useCard(dialog);
        press(dialog.findChild<QPushButton*>("1"));
        // The format changes the text alone, not these six bytes: 2016 is stored as 06, then month
        // 3, day 5, 0x0e for 14 hours, 7 and 9. The chosen format goes separately into byte 48.
        QCOMPARE(m_card.file().mid(14, 6), hex("0603050e0709"));
        QCOMPARE(int(m_card.file().at(48)), format);
    }

    void defaultWritesTheResetSettings_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("video");
        // Reset settings of a B140M, English, display mode 0, clock 5 March 2016 14:07:09.
        QByteArray model1 = hex("00010100090001000001010000000603050e0709");
        // Bytes 20 to 59 are filled with zeros explicitly, so that just the positions set below
        // differ from zero. Byte 48 is the date format, whose reset value is 1, month first.
        model1.resize(60, '\0');
        model1[29] = 2;
        model1[48] = 1;
        model1[51] = 1;
        model1.replace(56, 4, hex("b6f00d0a"));
        QTest::newRow("B140M") << 1 << model1 << "12MP"
                               << "320x240";
        // The empty array means that the full comparison is skipped for this model; its size,
        // bytes 1 and 2 and the controls are still checked.
        QTest::newRow("B270MG") << 5 << QByteArray() << "5MP"
                                << "640x480";
    }
    void defaultWritesTheResetSettings() {
        QFETCH(int, model);
        QFETCH(QByteArray, expected);
        QFETCH(QString, image);
        QFETCH(QString, video);
        CameraDialog dialog(m_test.services(), model);
        // Settings are moved away from their reset values first, so the checks below fail if
        // Default writes the file without also resetting the window, or resets just part of it.
        choose(combo(dialog, 1013), 2);
        choose(combo(dialog, 1025), 1);
        type(edit(dialog, 1017), "7");
        type(edit(dialog, 1002), "30");
        choose(combo(dialog, 1044), 2);
        useCard(dialog);
        press(dialog.findChild<QPushButton*>("1062"));
        const QByteArray file = m_card.file();
        QCOMPARE(file.size(), 60);
        if (!expected.isEmpty())
            QCOMPARE(file.toHex(), expected.toHex());
        QCOMPARE(combo(dialog, 1014)->currentText(), image);
        QCOMPARE(combo(dialog, 1015)->currentText(), video);
        // Bytes 1 and 2 are list positions, and the reset position is 1 for both models. That is
        // 12MP and 320x240 on a B140M but 5MP and 640x480 on a B270MG, so reordering a model's
        // list changes what Default means.
        QCOMPARE(int(file.at(1)), 1);
        QCOMPARE(int(file.at(2)), 1);
        QCOMPARE(combo(dialog, 1044)->currentIndex(), 1);
        QCOMPARE(edit(dialog, 1017)->text(), QString("0"));
        QVERIFY(edit(dialog, 1017)->isReadOnly());
        QCOMPARE(edit(dialog, 1002)->text(), QString("10"));
        QCOMPARE(m_test.messages.texts.last(),
                 QString("Camera menu factory settings file has been generated"));
    }

    void folderTypedByHandIsUsedAtOnce_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Generate") << "1";
        QTest::newRow("Default") << "1062";
    }
    // setText does not emit editingFinished, as leaving the field would. The button therefore has
    // to read the folder from the field itself, or it would write to the folder known before.
    void folderTypedByHandIsUsedAtOnce() {
        QFETCH(QString, button);
        CameraDialog dialog(m_test.services(), 3);
        edit(dialog, 1064)->setText(m_card.path());
        press(dialog.findChild<QPushButton*>(button));
        QCOMPARE(m_card.file().size(), 60);
    }

    void longFolderFromSelectIsShownAndUsed() {
        // The 90-letter folder name alone takes the path past 80 characters, and the length is
        // checked below so that the test cannot lose its point unnoticed.
        const QString longFolder =
            QDir(m_card.path()).filePath(QString(90, QLatin1Char('f')) + "/card");
        QVERIFY(QDir().mkpath(longFolder));
        QVERIFY(longFolder.size() > 80);
        m_test.folders.answer = longFolder;
        CameraDialog dialog(m_test.services(), 1);
        press(dialog.findChild<QPushButton*>("1057"));
        QCOMPARE(edit(dialog, 1064)->text(), QDir::toNativeSeparators(longFolder));
        // Timer 2 comes after the folder in the exchange order and is still read.
        choose(combo(dialog, 1048), 1);
        type(edit(dialog, 1042), "6");
        press(dialog.findChild<QPushButton*>("1"));
        QFile file(QDir(longFolder).filePath("menu.dat"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Byte 32 holds the 6 typed into timer 2. It would be missing if a long path ended the
        // exchange at the folder field.
        QCOMPARE(int(file.readAll().at(32)), 6);
        QCOMPARE(m_test.messages.texts, QStringList{"Camera menu configuration file is generated"});
    }

    void cancelledFolderChoiceGivesTheDefaultFolder() {
        CameraDialog dialog(m_test.services(), 1);
        edit(dialog, 1064)->setText(m_card.path());
        // Takes the typed folder into the form as well, so the default must replace a folder the
        // dialog already knows and not just text in the field.
        dialog.readControls();
        press(dialog.findChild<QPushButton*>("1057"));
        QCOMPARE(m_test.folders.calls, 1);
        QCOMPARE(edit(dialog, 1064)->text(), QDir::toNativeSeparators(defaultCardFolder()));
    }

    void missingFolderIsReportedAndNothingWritten_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Generate") << "1";
        QTest::newRow("Default") << "1062";
    }
    // One message is expected, naming the folder in the platform's own notation, and the write
    // must not create the folder in order to put a file there.
    void missingFolderIsReportedAndNothingWritten() {
        QFETCH(QString, button);
        const QString missing = QDir(m_card.path()).filePath("no-card-here");
        CameraDialog dialog(m_test.services(), 1);
        edit(dialog, 1064)->setText(missing);
        press(dialog.findChild<QPushButton*>(button));
        QCOMPARE(m_test.messages.texts.size(), 1);
        QVERIFY(m_test.messages.texts.first().contains(QDir::toNativeSeparators(missing)));
        QVERIFY(m_test.messages.texts.first().contains("does not exist"));
        QVERIFY(!QFile::exists(QDir(missing).filePath("menu.dat")));
    }

    // A card that fills up during Generate or Default: the user is told why, sees no success
    // message, and the card keeps its old menu.dat.
    void failingCardIsReportedAndKeepsTheOldFile_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("realFullCard"); // else a device that stops part way
        for (const bool realFullCard : {false, true}) {
            const char* card = realFullCard ? "full card" : "failing card";
            QTest::addRow("Generate, %s", card) << "1" << realFullCard;
            QTest::addRow("Default, %s", card) << "1062" << realFullCard;
        }
    }
    // Runs each button against two kinds of failure. Where the machine cannot provide one, QSKIP
    // skips that row and the others still run.
    void failingCardIsReportedAndKeepsTheOldFile() {
        QFETCH(QString, button);
        QFETCH(bool, realFullCard);
        const FullCard fullCard;
        if (realFullCard && !fullCard.isAvailable())
            QSKIP(FullCard::kUnavailable);
        if (!realFullCard && !FileSizeLimit::isAvailable())
            QSKIP(kNoFileSizeLimit);
        const QString folder = realFullCard ? fullCard.folder() : m_card.path();
        const QString path = QDir(folder).filePath("menu.dat");
        // Four bytes that no dialog would write, so an old file that was kept cannot be mistaken
        // for a new or cut-off one of 60 bytes.
        const QByteArray old = hex("FFFFFFFF");
        {
            // The inner block closes the file, and so flushes it, before the dialog touches the
            // same path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        }
        CameraDialog dialog(m_test.services(), 1);
        edit(dialog, 1064)->setText(folder);
        if (realFullCard) {
            // Filling comes after the old file is written; on a card already full there would be
            // no room even for its four bytes.
            QVERIFY(fullCard.fill());
            press(dialog.findChild<QPushButton*>(button));
        } else {
            // The complete file takes 60 bytes, so a limit of 30 stops the write part way. The
            // limit object ends with this block, so it does not outlast the button press.
            const FileSizeLimit limit(30);
            press(dialog.findChild<QPushButton*>(button));
        }
        QCOMPARE(m_test.messages.texts.size(), 1);
        const QString message = m_test.messages.texts.first();
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        QVERIFY2(message.contains(realFullCard ? "the card is full" : "could not be written"),
                 qPrintable(message));
        // The success texts of Generate and Default both contain this word, so one check covers
        // either button.
        QVERIFY(!message.contains("generated"));
        QCOMPARE(readAll(path), old);
    }

    // Return pressed in a list must reach Generate, and unlike a usual dialog's accept it must not
    // close the window.
    void enterGeneratesAndKeepsTheDialogOpen() {
        CameraDialog dialog(m_test.services(), 1);
        dialog.show();
        edit(dialog, 1064)->setText(m_card.path());
        combo(dialog, 1013)->setFocus();
        pressKey(combo(dialog, 1013), Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(m_card.file().size(), 60);
    }

    // Enter on a focused button does that button's job, and only that: Enter on Exit leaves
    // without writing, on Get Time shows the clock, on Select opens the folder browser.
    void enterOnAButtonDoesThatButtonsJob_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("writes");
        QTest::addColumn<bool>("staysOpen");
        QTest::addColumn<int>("folderChoices");
        QTest::newRow("Exit") << 2 << false << false << 0;
        QTest::newRow("Get Time") << 1031 << false << true << 0;
        QTest::newRow("Select") << 1057 << false << true << 1;
        QTest::newRow("Default") << 1062 << true << true << 0;
        QTest::newRow("Generate") << 1 << true << true << 0;
    }
    // Generate is what Enter triggers elsewhere in the dialog, so the file check on Exit, Get Time
    // and Select shows whether Enter was passed on to it as well as, or instead of, the focused
    // button.
    void enterOnAButtonDoesThatButtonsJob() {
        QFETCH(int, button);
        QFETCH(bool, writes);
        QFETCH(bool, staysOpen);
        QFETCH(int, folderChoices);
        // Gives Select the same folder that is typed below, so the file is looked for in the right
        // place in every row.
        m_test.folders.answer = m_card.path();
        CameraDialog dialog(m_test.services(), 1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        edit(dialog, 1064)->setText(m_card.path());
        auto* focused = dialog.control<QPushButton>(button);
        focused->setFocus();
        pressKey(focused, Qt::Key_Return);
        QCOMPARE(QFile::exists(QDir(m_card.path()).filePath("menu.dat")), writes);
        QCOMPARE(dialog.isVisible(), staysOpen);
        QCOMPARE(m_test.folders.calls, folderChoices);
    }

    void escapeLeavesTheDialog() {
        CameraDialog dialog(m_test.services(), 1);
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void everyControlIsNamedAndReachableWithTab() {
        // Model 15 is one that shows the SD cycle list, so 1052 is part of the order. The switches
        // below are turned on because the fields they control are locked otherwise and might be
        // left out of the tab order.
        CameraDialog dialog(m_test.services(), 15);
        dialog.show();
        choose(combo(dialog, 1025), 1);
        choose(combo(dialog, 1048), 1);
        choose(combo(dialog, 1032), 1);
        choose(combo(dialog, 1033), 0);
        // The order is compared whole, so a new control has to be added to the expected list at
        // the place where Tab reaches it.
        const QStringList reached = tabOrder(&dialog);
        const QStringList expected{"1013", "1014", "1015", "1016", "1026", "1027", "1028", "1002",
                                   "1029", "1003", "1044", "1052", "1030", "1031", "1025", "1017",
                                   "1022", "1023", "1024", "1048", "1042", "1045", "1046", "1047",
                                   "1032", "1034", "1035", "1036", "1037", "1033", "1038", "1039",
                                   "1040", "1057", "1064", "1",    "1062", "1201", "1202", "2"};
        QCOMPARE(reached, expected);
        // A screen-reader user tells the controls apart by name alone: no name may be empty or
        // shared (the interval and its unit, the four serial characters, the folder field and
        // its Select button each need their own).
        QHash<QString, QString> owners;
        // Remembers which control took each name first, so that a clash is reported with both ids.
        for (const QString& id : reached) {
            // On Linux a list announces its selection as its name and its label through a
            // relation; the label's text is what the widget's own name carries.
            const QWidget* widget = dialog.findChild<QWidget*>(id);
            const QString name = widget->accessibleName().isEmpty()
                                     ? accessibleName(dialog.findChild<QWidget*>(id))
                                     : widget->accessibleName();
            QVERIFY2(!name.isEmpty(), qPrintable(id));
            QVERIFY2(!owners.contains(name),
                     qPrintable(QStringLiteral("%1 and %2 are both called \"%3\"")
                                    .arg(owners.value(name), id, name)));
            owners.insert(name, id);
        }
    }

    // Languages count from 1 up to and including kLanguageCount. The session is set before each
    // dialog is built, and a fresh dialog is made for each language.
    void noTextIsMissingInAnyLanguage() {
        for (int language = 1; language <= kLanguageCount; ++language) {
            m_test.session.language = language;
            m_test.session.chineseSystem = language == 1;
            CameraDialog dialog(m_test.services(), 15);
            QStringList texts;
            for (auto* label : dialog.findChildren<QLabel*>())
                texts << label->text();
            for (auto* button : dialog.findChildren<QPushButton*>())
                texts << button->text();
            for (auto* list : dialog.findChildren<QComboBox*>()) {
                for (int i = 0; i < list->count(); ++i)
                    texts << list->itemText(i);
            }
            for (const QString& text : texts) {
                QVERIFY2(!text.trimmed().isEmpty(), qPrintable(QString::number(language)));
                // A text starting with one of these prefixes and a dot is a lookup key shown in
                // place of its translation, which the check for empty text would let through.
                QVERIFY2(!text.contains(QRegularExpression("^(camera|common|main)\\.")),
                         qPrintable(text));
            }
        }
    }

    // Samples labels, buttons and a list entry, since each could miss the language separately.
    // Label and button texts pass through shownText first, list entries are compared as they are.
    void labelsFollowTheLanguage() {
        m_test.session.language = 3;
        CameraDialog dialog(m_test.services(), 15);
        QCOMPARE(shownText(dialog.control<QLabel>(1004)->text()), QString("Modus"));
        QCOMPARE(shownText(dialog.control<QLabel>(1020)->text()), QString("Zeitraffer"));
        QCOMPARE(shownText(dialog.findChild<QPushButton*>("1062")->text()),
                 QString("Werkseinstell."));
        QCOMPARE(combo(dialog, 1013)->itemText(0), QString("Foto-Kamera"));
        QCOMPARE(shownText(dialog.findChild<QPushButton*>("1")->text()), QString("Generieren"));
    }

    void writesTheSameBytesAsTheCommandLine_data() {
        QTest::addColumn<int>("model");
        for (int model : {1, 3, 5, 15, 16})
            QTest::newRow(qPrintable(QString::fromLatin1(modelInfo(model).listEntry))) << model;
    }
    // Makes the same settings in the dialog and on the command line and expects identical files.
    // Each choice made here has its counterpart below: unit and interval 45, time lapse on with 30
    // seconds, and date format position 2, which is DDMMYY. Change one side and the other has to
    // follow.
    void writesTheSameBytesAsTheCommandLine() {
        QFETCH(int, model);
        CameraDialog dialog(m_test.services(), model);
        choose(combo(dialog, 1029), 0);
        type(edit(dialog, 1003), "45");
        choose(combo(dialog, 1033), 0);
        type(edit(dialog, 1040), "30");
        choose(combo(dialog, 1044), 2);
        m_test.clock.set(QDateTime(QDate(2016, 3, 5), QTime(14, 7, 9)));
        useCard(dialog);
        press(dialog.findChild<QPushButton*>("1"));
        const QByteArray fromDialog = m_card.file();
        QCOMPARE(fromDialog.size(), 60);

        QTemporaryDir cliCard;
        QProcess cli;
        // The clock is passed in because its time is part of the file; with the real time the two
        // files would differ on every run. The settings file lies in the temporary folder, apart
        // from any the user has.
        cli.start(VELLTARN_CLI_PATH, {"menu",
                                      "--model",
                                      QString::number(model),
                                      "--out",
                                      cliCard.path(),
                                      "--config",
                                      QDir(cliCard.path()).filePath("prefs.ini"),
                                      "--clock",
                                      "2016-03-05T14:07:09",
                                      "--language",
                                      "2",
                                      "--tv-mode",
                                      "0",
                                      "--set",
                                      "interval-unit=second",
                                      "--set",
                                      "interval=45",
                                      "--set",
                                      "time-lapse=on",
                                      "--set",
                                      "time-lapse-period=00:00:30",
                                      "--set",
                                      "date-format=DDMMYY"});
        QVERIFY(cli.waitForFinished(10000));
        QCOMPARE(cli.exitCode(), 0);
        QFile file(QDir(cliCard.path()).filePath("menu.dat"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared as hex so that a failure prints readable bytes.
        QCOMPARE(file.readAll().toHex(), fromDialog.toHex());
    }
};

QTEST_MAIN(TestCameraDialog)
#include "test_camera_dialog.moc"
