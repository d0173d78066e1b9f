// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/menu_file.h"
#include "camera/ui/camera_dialog.h"
#include "fixtures/sample_settings.h"
#include "fixtures/test_card.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"
#include "fixtures/widget_queries.h"
#include "gui/profile_button.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// What the B450 and A270 dialogs add to the camera dialogs: the B450's model-dependent image
// list, its position and its editable clock; the A270's wireless password and switch.
class TestPositionAndPassword : public QObject {
    Q_OBJECT

  public:
    // What is done to the A270 window once a code is typed.
    enum class Step { GetTime, DateFormat, Load, ProfileOpen, Default };
    // Registers the enum with the class's meta-object, which gives its values names. It must
    // follow the enum's declaration.
    Q_ENUM(Step)

  private:
    TestServices m_test;
    TestCard m_card;
    // Lives as long as the test object; openProfile overwrites the same profile.json in it on each
    // call.
    QTemporaryDir m_profiles;

    void putOnCard(const QByteArray& bytes) {
        QFile file(QDir(m_card.path()).filePath(QStringLiteral("menu.dat")));
        // Truncating matters when a shorter file replaces a longer one: leftover bytes would
        // change the size. A failed QVERIFY leaves just this helper, though the test is still
        // marked as failed.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // Writes the JSON to disk, sets its path as the answer to the open question, then triggers the
    // first entry of the profile button's menu.
    void openProfile(CameraDialog& dialog, const QByteArray& json) {
        const QString path = m_profiles.filePath(QStringLiteral("profile.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(json), json.size());
        // Closing flushes the bytes; the dialog opens the file by its path while this QFile object
        // still exists.
        file.close();
        m_test.profiles.openAnswer = path;
        auto* button = dialog.control<QPushButton>(ProfileButton::kId);
        button->menu()->actions().value(0)->trigger();
    }

    QLineEdit* edit(CameraDialog& dialog, int id) { return dialog.control<QLineEdit>(id); }
    QComboBox* combo(CameraDialog& dialog, int id) { return dialog.control<QComboBox>(id); }

    // Points the dialog at the test card and presses Generate. The folder has to be set first, as
    // Generate writes to the folder shown in that field.
    void generate(CameraDialog& dialog) {
        edit(dialog, 1064)->setText(m_card.path());
        press(dialog.control<QPushButton>(1));
    }

  private Q_SLOTS:
    void init() {
        startAfresh(m_test);
        // Removes what the previous row left on the card, so a file found later was written in
        // this row.
        QVERIFY(m_card.empty());
    }

    // Generate right after opening: the image size each model opens on, the side PIR at
    // bytes 9 and 51, and the timer label.
    void b450OpensAsItsModelWants_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("images");
        // The position in the model's own image list: 14MP is 2 for B450A but 3 for B450MG, whose
        // list has 1.3MP before it.
        QTest::addColumn<int>("imageByte");
        QTest::addColumn<int>("sidePir");
        QTest::addColumn<QString>("timerLabel");
        QTest::newRow("B450A") << 11 << QStringList{"5MP", "12MP", "14MP"} << 2 << 1 << "Timer1";
        QTest::newRow("B450WA") << 12 << QStringList{"5MP", "12MP", "14MP"} << 2 << 1 << "Timer1";
        QTest::newRow("B450MG") << 13 << QStringList{"5MP", "12MP", "1.3MP", "14MP"} << 3 << 1
                                << "Timer1";
        QTest::newRow("B381MG-1080P")
            << 17 << QStringList{"5MP", "12MP", "1.3MP"} << 1 << 0 << "Timer";
    }
    void b450OpensAsItsModelWants() {
        QFETCH(int, model);
        QFETCH(QStringList, images);
        QFETCH(int, imageByte);
        QFETCH(int, sidePir);
        QFETCH(QString, timerLabel);
        CameraDialog dialog(m_test.services(), model);
        QCOMPARE(listEntries(combo(dialog, 1014)), images);
        QCOMPARE(shownText(dialog.control<QLabel>(1019)->text()), timerLabel);
        generate(dialog);
        const QByteArray file = m_card.file();
        QCOMPARE(file.size(), 60);
        QCOMPARE(int(file.at(1)), imageByte);
        QCOMPARE(int(file.at(2)), 1); // 1280x720
        QCOMPARE(int(file.at(9)), sidePir);
        QCOMPARE(int(file.at(51)), sidePir);
        // Byte 48 is the date format, here the month-first one that the dialog opens with.
        QCOMPARE(int(file.at(48)), 1);
    }

    // The rows of lists at the top stand in each family's own order, on screen and for Tab:
    // the B450 has Side PIR after SD Cycle, the others right after Sensor Level.
    void sidePirStandsInItsFamilysPlace_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("controls");
        // The controls that the families share at the top; the lists below differ in where 1028
        // follows.
        const QStringList head{"1013", "1014", "1015", "1016", "1026", "1027"};
        const QStringList b450 = head + QStringList{"1002", "1029", "1003", "1044", "1081", "1028"};
        QTest::newRow("B450A") << 11 << b450;
        QTest::newRow("B450WA") << 12 << b450;
        QTest::newRow("B450MG") << 13 << b450;
        QTest::newRow("B381MG-1080P") << 17 << b450;
        QTest::newRow("standard, B140MG-1080P")
            << 15 << head + QStringList{"1028", "1002", "1029", "1003", "1044", "1052"};
        QTest::newRow("C140MG") << 4 << head + QStringList{"1028", "1002", "1029", "1003",
                                                           "1044", "1042", "1046"};
    }
    void sidePirStandsInItsFamilysPlace() {
        QFETCH(int, model);
        QFETCH(QStringList, controls);
        CameraDialog dialog(m_test.services(), model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The whole tab chain is taken and then cut down to the expected controls, so other
        // controls in between do not matter but a wrong order or a missing control does.
        QStringList reached = tabOrder(&dialog);
        reached.removeIf([&controls](const QString& id) { return !controls.contains(id); });
        QCOMPARE(reached, controls);
        // Tab order and screen order are set independently in Qt, so the visual order is checked
        // as well.
        QCOMPARE(readingOrder(&dialog, controls), controls);
    }

    void positionAndSdCycleReachTheirBytes() {
        CameraDialog dialog(m_test.services(), 13);
        type(edit(dialog, 1056), QStringLiteral("12"));
        type(edit(dialog, 1058), QStringLiteral("34"));
        type(edit(dialog, 1071), QStringLiteral("56"));
        choose(combo(dialog, 1049), 1); // N
        type(edit(dialog, 1051), QStringLiteral("45"));
        type(edit(dialog, 1052), QStringLiteral("6"));
        type(edit(dialog, 1053), QStringLiteral("7"));
        choose(combo(dialog, 1081), 1); // SD Cycle On
        generate(dialog);
        // Eight bytes from 40: 00 for the east-west list left on its first entry, 0c 22 38 for 12,
        // 34 and 56, then 01 for N and 2d 06 07 for 45, 6 and 7.
        QCOMPARE(m_card.file().mid(40, 8), QByteArray::fromHex("000c2238012d0607"));
        QCOMPARE(int(m_card.file().at(36)), 1);
        // Exactly one message in total, so none of the values typed above raised a range message.
        QVERIFY(m_test.messages.texts.size() == 1);
    }

    // Each clamp at its limits: typing past the largest degree value, minutes at the largest,
    // minutes and seconds above 59 below it, and the last values that stand as typed.
    void positionClamps_data() {
        // The order is part of the case, because a limit on one part depends on what the others
        // already hold.
        QTest::addColumn<QList<int>>("fields"); // typed into in this order
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("shown"); // degrees, minutes, seconds afterwards
        QTest::addColumn<QString>("message");   // the range message, if any
        const QList<int> longitude{1056, 1058, 1071};
        const QList<int> latitude{1051, 1052, 1053};
        const QString to180 = QStringLiteral("Please enter an integer between 0 and 180!");
        const QString to59 = QStringLiteral("Please enter an integer between 0 and 59!");
        // The 30 minutes are accepted first; 181 is then cut to 180, which also clears the
        // minutes, and the user is told once.
        QTest::newRow("longitude 181 becomes 180:00:00")
            << QList<int>{1058, 1056} << QStringList{"30", "181"} << QStringList{"180", "0", "0"}
            << to180;
        // 180 is itself in range, so the minutes are cleared without a message.
        QTest::newRow("longitude 180 drops the minutes typed before")
            << QList<int>{1058, 1056} << QStringList{"30", "180"} << QStringList{"180", "0", "0"}
            << QString();
        // The reverse order: with the degrees already at the largest value, 5 minutes fall back to
        // 0, again silently.
        QTest::newRow("at 180 degrees minutes go back to 0")
            << QList<int>{1056, 1058} << QStringList{"180", "5"} << QStringList{"180", "0", "0"}
            << QString();
        // Below 180 degrees the minutes have a range of their own, so 75 is cut to 59 and
        // reported.
        QTest::newRow("minutes 75 below 180 become 59")
            << QList<int>{1056, 1058} << QStringList{"100", "75"} << QStringList{"100", "59", "0"}
            << to59;
        QTest::newRow("179:59:59 stands") << longitude << QStringList{"179", "59", "59"}
                                          << QStringList{"179", "59", "59"} << QString();
        // Latitude follows the same pattern with 90 as its end: 95 becomes 90 and the 20 seconds
        // typed before are cleared.
        QTest::newRow("latitude 95 becomes 90:00:00")
            << QList<int>{1053, 1051} << QStringList{"20", "95"} << QStringList{"90", "0", "0"}
            << QStringLiteral("Please enter an integer between 0 and 90!");
        QTest::newRow("latitude seconds 60 become 59")
            << QList<int>{1051, 1053} << QStringList{"0", "60"} << QStringList{"0", "0", "59"}
            << to59;
        QTest::newRow("89:59:59 stands") << latitude << QStringList{"89", "59", "59"}
                                         << QStringList{"89", "59", "59"} << QString();
    }
    void positionClamps() {
        QFETCH(QList<int>, fields);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        QFETCH(QString, message);
        CameraDialog dialog(m_test.services(), 11);
        for (qsizetype step = 0; step < fields.size(); ++step)
            type(edit(dialog, fields.at(step)), typed.at(step));
        // The first field typed into tells which row to read back: 1051 to 1053 is latitude,
        // anything else here is longitude. All three parts are checked, including those the case
        // never typed.
        const QList<int> row = fields.first() >= 1051 && fields.first() <= 1053
                                   ? QList<int>{1051, 1052, 1053}
                                   : QList<int>{1056, 1058, 1071};
        for (qsizetype part = 0; part < 3; ++part)
            QCOMPARE(edit(dialog, row.at(part))->text(), shown.at(part));
        // The whole list is compared, so a silent correction must stay silent and a reported one
        // must be reported once.
        QCOMPARE(m_test.messages.texts, message.isEmpty() ? QStringList() : QStringList{message});
    }

    // Letters change with the language but positions do not: east and south stay first, and the
    // file stores the position.
    void directionLettersFollowTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("eastWest");
        QTest::addColumn<QStringList>("southNorth");
        QTest::newRow("English") << 2 << QStringList{"E", "W"} << QStringList{"S", "N"};
        QTest::newRow("Chinese") << 1 << QStringList{"东", "西"} << QStringList{"南", "北"};
        // S is north in Slovenian and second in the list, while in English it is south and first,
        // so a letter alone does not tell the direction.
        QTest::newRow("Slovenian") << 8 << QStringList{"V", "Z"} << QStringList{"J", "S"};
        QTest::newRow("Russian") << 15 << QStringList{"В", "З"} << QStringList{"Ю", "С"};
    }
    void directionLettersFollowTheLanguage() {
        QFETCH(int, language);
        QFETCH(QStringList, eastWest);
        QFETCH(QStringList, southNorth);
        // Set before the dialog is built, since the lists are read straight after construction.
        useInterfaceLanguage(m_test, language);
        CameraDialog dialog(m_test.services(), 13);
        QCOMPARE(listEntries(combo(dialog, 1055)), eastWest);
        QCOMPARE(listEntries(combo(dialog, 1049)), southNorth);
    }

    // The B450 writes the clock its field shows, read in the chosen date format; the year is
    // kept within the camera's years.
    void typedClockIsWritten_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // The first byte counts years from 2010, so 2030 is 20, or 14 in hex; month, day, hour,
        // minute and second follow as plain numbers. The next two rows write the same moment in
        // the other formats and must give the same bytes.
        QTest::newRow("YYMMDD") << 0 << "2030/12/25 08:00:00"
                                << QByteArray::fromHex("140c19080000");
        QTest::newRow("MMDDYY") << 1 << "12/25/2030 08:00:00"
                                << QByteArray::fromHex("140c19080000");
        QTest::newRow("DDMMYY") << 2 << "25/12/2030 08:00:00"
                                << QByteArray::fromHex("140c19080000");
        // 2040 is brought down to 2031, written as 15 in hex, while the rest of the date and time
        // stays as typed.
        QTest::newRow("year past the camera's")
            << 1 << "12/25/2040 23:59:59" << QByteArray::fromHex("150c19173b3b");
        // Blanks before numbers and single digits are accepted: 2/9/2026 gives 10 02 09, with 16
        // years after 2010.
        QTest::newRow("loose spacing")
            << 1 << " 2/ 9/2026  7:05:01" << QByteArray::fromHex("100209070501");
    }
    void typedClockIsWritten() {
        QFETCH(int, format);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        CameraDialog dialog(m_test.services(), 13);
        // Chosen before the text is typed, because the same digits mean another date under another
        // format.
        choose(combo(dialog, 1044), format);
        QVERIFY(!edit(dialog, 1030)->isReadOnly());
        type(edit(dialog, 1030), text);
        generate(dialog);
        // Hex text is compared so that a failure prints readable bytes.
        QCOMPARE(m_card.file().mid(14, 6).toHex(' '), bytes.toHex(' '));
        QCOMPARE(int(m_card.file().at(48)), format);
    }

    // A clock that is no whole, real date and time would set the camera to nonsense: Generate
    // says so, writes nothing and puts the focus on the clock.
    void unreadableClockIsRefused_data() {
        // No date format is chosen in this test, so the texts are read month first, as the dialog
        // opens. Each row fails at another point: no numbers, no time, then a month, a day and an
        // hour out of range.
        QTest::addColumn<QString>("text");
        QTest::newRow("no number") << "tomorrow";
        QTest::newRow("date only") << "12/25/2030";
        QTest::newRow("month 13") << "13/01/2030 08:00:00";
        QTest::newRow("30 February") << "02/30/2030 08:00:00";
        QTest::newRow("hour 24") << "12/25/2030 24:00:00";
    }
    void unreadableClockIsRefused() {
        QFETCH(QString, text);
        CameraDialog dialog(m_test.services(), 13);
        dialog.show();
        // The window must be up before Generate, so that moving the focus to the clock can be
        // observed.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        type(edit(dialog, 1030), text);
        generate(dialog);
        QVERIFY(m_card.file().isEmpty());
        QCOMPARE(m_test.messages.texts.size(), 1);
        // The message quotes the text as typed, so the user can see which entry was not
        // understood.
        QVERIFY2(m_test.messages.texts.first().contains(text), qPrintable(text));
        // Retried for a while, because the focus may arrive through the event loop after the
        // button press returns.
        QTRY_COMPARE(dialog.focusWidget(), edit(dialog, 1030));
    }

    // The code opens as configured and locked; only digits, at most four; written whether the
    // switch is on or off.
    void wirelessPassword_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<QString>("shown");
        // Four digits as plain numbers, not characters, then the switch: 9071 with the switch on
        // is 09 00 07 01 01.
        QTest::addColumn<QByteArray>("bytes"); // 36..40
        QTest::newRow("four digits, on")
            << "9071" << true << "9071" << QByteArray::fromHex("0900070101");
        // A short code is filled up with zeros behind it, so 42 is written as 04 02 00 00, and the
        // final 00 is the switch.
        QTest::newRow("two digits, off")
            << "42" << false << "42" << QByteArray::fromHex("0402000000");
        QTest::newRow("letters are not taken")
            << "1a2b" << true << "12" << QByteArray::fromHex("0102000001");
        QTest::newRow("a fifth digit is not taken")
            << "123456" << true << "1234" << QByteArray::fromHex("0102030401");
    }
    // Opens the dialog with a configured code, unlocks the field through the switch, types,
    // optionally switches off again, and reads five bytes of the generated file.
    void wirelessPassword() {
        QFETCH(QString, typed);
        QFETCH(bool, switchOn);
        QFETCH(QString, shown);
        QFETCH(QByteArray, bytes);
        // Stored before the dialog is built, since the field must already show it on opening.
        m_test.preferences.values.insert(QStringLiteral("WirelessPassword"),
                                         QStringLiteral("5678"));
        CameraDialog dialog(m_test.services(), 14);
        QLineEdit* code = edit(dialog, 1028);
        QCOMPARE(code->text(), QStringLiteral("5678"));
        QVERIFY(code->isReadOnly());
        choose(combo(dialog, 1049), 1);
        QVERIFY(!code->isReadOnly());
        type(code, typed);
        QCOMPARE(code->text(), shown);
        // Switching off locks the field but keeps the code, which still has to reach the file.
        if (!switchOn) {
            choose(combo(dialog, 1049), 0);
            QVERIFY(code->isReadOnly());
        }
        generate(dialog);
        QCOMPARE(m_card.file().mid(36, 5).toHex(' '), bytes.toHex(' '));
        // Bytes 9 and 51 carry the side PIR in the B450 test above; this model must leave both at
        // 0, even though its code control shares number 1028 with that list.
        QCOMPARE(int(m_card.file().at(9)), 0);
        QCOMPARE(int(m_card.file().at(51)), 0);
    }

    // Changes the switch, the code and the image size, then presses Default and checks that the
    // window and the card both hold the defaults.
    void defaultRestoresTheConfiguredPassword() {
        m_test.preferences.values.insert(QStringLiteral("WirelessPassword"),
                                         QStringLiteral("2468"));
        CameraDialog dialog(m_test.services(), 14);
        choose(combo(dialog, 1049), 1);
        type(edit(dialog, 1028), QStringLiteral("1111"));
        choose(combo(dialog, 1014), 0);
        // Default writes a file too, so the folder must be set before it is pressed.
        edit(dialog, 1064)->setText(m_card.path());
        press(dialog.control<QPushButton>(1062));
        QCOMPARE(edit(dialog, 1028)->text(), QStringLiteral("2468"));
        QVERIFY(edit(dialog, 1028)->isReadOnly());
        QCOMPARE(combo(dialog, 1049)->currentIndex(), 0);
        QCOMPARE(combo(dialog, 1014)->currentText(), QStringLiteral("5MP"));
        QCOMPARE(combo(dialog, 1015)->currentText(), QStringLiteral("640x480"));
        QCOMPARE(combo(dialog, 1044)->currentIndex(), 1);
        // The factory settings file starts with four ff bytes, unlike a file made by Generate,
        // whose first bytes hold the chosen settings.
        QCOMPARE(m_card.file().left(4), QByteArray::fromHex("ffffffff"));
        // Just the last message is compared, because Default also asks for confirmation.
        QCOMPARE(m_test.messages.texts.last(),
                 QStringLiteral("Camera menu factory settings file has been generated"));
    }

    // The code is no part of the data exchange: nothing the window does for the clock puts back
    // the code it opened with. Get Time or a new date format right after typing the code used to
    // show the opening code again, and Generate wrote it. Load and a profile bring a code of
    // their own where they hold one, and leave the typed one where they hold none or are
    // refused; Default, once confirmed, restores the configured one.
    void wirelessPasswordOutlivesTheClock_data() {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QByteArray>("brought"); // the card file or profile the step reads
        QTest::addColumn<QString>("code");       // shown and written afterwards
        QTest::newRow("Get Time") << Step::GetTime << QByteArray() << "4821";
        QTest::newRow("date format") << Step::DateFormat << QByteArray() << "4821";
        QTest::newRow("Load of a file with its code")
            << Step::Load
            << commandLineFile(Camera, 14,
                               {"wireless-password-switch=on", "wireless-password=7390"})
            << "7390";
        QTest::newRow("Load refused: a factory settings file")
            << Step::Load << factoryMenuBytes() << "4821";
        QTest::newRow("profile with its code")
            << Step::ProfileOpen
            << QByteArray(R"({"profile": "menu", "wireless-password": "7390"})") << "7390";
        QTest::newRow("profile saved without the code")
            << Step::ProfileOpen << QByteArray(R"({"profile": "menu", "mode": "video"})") << "4821";
        QTest::newRow("Default") << Step::Default << QByteArray() << "2468";
    }
    // Types 4821 over the configured 2468, carries out one step, then checks the code twice: in
    // the field and in a file generated afterwards. The three codes differ, so the result shows
    // where the code came from.
    void wirelessPasswordOutlivesTheClock() {
        QFETCH(Step, step);
        QFETCH(QByteArray, brought);
        QFETCH(QString, code);
        m_test.preferences.values.insert(QStringLiteral("WirelessPassword"),
                                         QStringLiteral("2468"));
        CameraDialog dialog(m_test.services(), 14);
        // The folder is set before the step because Load reads from it and Default writes to it.
        edit(dialog, 1064)->setText(m_card.path());
        choose(combo(dialog, 1049), 1);
        type(edit(dialog, 1028), QStringLiteral("4821"));
        switch (step) {
        case Step::GetTime:
            press(dialog.control<QPushButton>(1031));
            break;
        case Step::DateFormat:
            choose(combo(dialog, 1044), 0);
            break;
        case Step::Load:
            // Put on the card before the button is pressed, as Load reads the file at that moment.
            putOnCard(brought);
            // A default-made CameraControlIds supplies the button's number.
            press(dialog.control<QPushButton>(CameraControlIds{}.loadButton));
            break;
        case Step::ProfileOpen:
            openProfile(dialog, brought);
            break;
        case Step::Default:
            press(dialog.control<QPushButton>(1062));
            break;
        }
        QCOMPARE(edit(dialog, 1028)->text(), code);
        // Empties the card: Load and Default leave a menu file there, and a leftover could pass
        // for what Generate is about to write.
        QVERIFY(m_card.empty());
        generate(dialog);
        QByteArray digits;
        // Turns the characters into the numbers the file holds, so 4821 becomes 04 08 02 01.
        for (const QChar digit : code)
            digits.append(char(digit.digitValue()));
        // Stops before the switch byte at 40, which depends on the step: Default turns the switch
        // off, while Get Time leaves it on.
        QCOMPARE(m_card.file().mid(36, 4).toHex(' '), digits.toHex(' '));
    }

    // The A270 writes the clock captured last; its clock field is read-only so that nothing
    // typed there is silently ignored.
    void a270ClockIsShownNotTyped() {
        // Get Time is not pressed, so the clock written is one the dialog captured without being
        // asked.
        CameraDialog dialog(m_test.services(), 14);
        QVERIFY(edit(dialog, 1030)->isReadOnly());
        generate(dialog);
        // Read like the bytes in typedClockIsWritten, this is 5 March 2016, 14:07:09.
        QCOMPARE(m_card.file().mid(14, 6), QByteArray::fromHex("0603050e0709"));
    }
};

QTEST_MAIN(TestPositionAndPassword)
#include "test_position_and_password.moc"
