// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/dialog_kinds.h"
#include "fixtures/sample_settings.h"
#include "fixtures/test_card.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"
#include "gui/profile_button.h"

#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A text typed into the `part`-th text field of the setting `key` (a position's degrees,
// minutes and seconds are its parts 0, 1 and 2).
struct Typing {
    QString key;
    // Counts text fields alone: the list for N or S that latitude also has takes no number, so
    // part 0 is the degrees field.
    int part = 0;
    QString text;
};

// Keeps the order fieldControls gives and drops the controls that are no text fields. The result
// is empty when the setting has none, so callers check the size before they index it.
QList<QLineEdit*> textFieldsOf(QWidget& dialog, const QString& key) {
    QList<QLineEdit*> fields;
    for (QWidget* control : fieldControls(dialog, key)) {
        if (auto* field = qobject_cast<QLineEdit*>(control))
            fields << field;
    }
    return fields;
}

// Picks the entry of the list of `key` that reads `text`, as a click does.
bool chooseText(QWidget& dialog, const QString& key, const QString& text) {
    // The cast gives null when the control is missing or is no list. findText compares the whole
    // text and its case, so the entry must be given as the list shows it ("On", not "on"), and it
    // returns -1 when no entry matches.
    auto* list = qobject_cast<QComboBox*>(fieldControl(dialog, key));
    if (!list || list->findText(text) < 0)
        return false;
    choose(list, list->findText(text));
    return true;
}
} // namespace

// Lets a list of Typing be a column of a test table, as addColumn and QFETCH find the type through
// the metatype system. The macro specializes a Qt template, so it has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(QList<Typing>)

// Where two fields of one value meet, and the shortest text each dialog takes. A position at its
// largest degree value takes no minutes or seconds, whichever field is typed last; the times run
// to 23:59(:59) and no further; and each dialog variant takes its shortest texts and refuses one
// character less, with the message of its own. The window writes what velltarn writes for the
// same values.
class TestRangeCorners : public QObject {
    Q_OBJECT

    TestServices m_test;
    TestCard m_card;

  private Q_SLOTS:
    // QTest calls this before each data row. The language is set because the rows compare English
    // messages and pick list entries by their English text, and a row does not start unless the
    // card reports itself empty.
    void init() {
        startAfresh(m_test);
        useInterfaceLanguage(m_test, kLanguageEnglish);
        QVERIFY(m_card.empty());
    }

    // Typed in this order, the fields show and Generate writes what velltarn takes as
    // `written`.
    void typedCornersAreWrittenAsCorrected_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("switches"); // key=entry text, chosen first
        QTest::addColumn<QList<Typing>>("typing");
        QTest::addColumn<QString>("written");
        // What the user is told while typing: a part past its range is refused with a message
        // and then corrected.
        QTest::addColumn<QStringList>("told");
        const QStringList nothing;
        const QString past59 = QStringLiteral("Please enter an integer between 0 and 59!");
        const QString past23 = QStringLiteral("Please enter an integer between 0 and 23!");
        // The model for the latitude and longitude rows; the time rows use model 3.
        const int positions = 11;
        const QString latitude = QStringLiteral("latitude");
        const QString longitude = QStringLiteral("longitude");
        // Gives the three typings in the order degrees, minutes, seconds. The order is part of the
        // test, since the window corrects the fields while they are typed into.
        const auto angle = [](const QString& key, const QString& degrees, const QString& minutes,
                              const QString& seconds) {
            return QList<Typing>{{key, 0, degrees}, {key, 1, minutes}, {key, 2, seconds}};
        };
        // The degrees come last here: 45, 30 and 15 are typed, then 90 goes over the 45. The
        // minutes and seconds already in place must fall to 00, without a message.
        QTest::newRow("latitude 90 typed over 45:30:15")
            << positions << QStringList{QStringLiteral("latitude=N")}
            << angle(latitude, "45", "30", "15") + QList<Typing>{{latitude, 0, "90"}}
            << "latitude=N90:00:00" << nothing;
        // Here the degrees are at their limit before the seconds arrive, so the 1 typed last must
        // not stay. As above, this is corrected silently.
        QTest::newRow("seconds typed at latitude 90")
            << positions << QStringList{QStringLiteral("latitude=N")}
            << angle(latitude, "90", "0", "1") << "latitude=N90:00:00" << nothing;
        QTest::newRow("minutes typed at latitude 90")
            << positions << QStringList{QStringLiteral("latitude=S")}
            << angle(latitude, "90", "1", "0") << "latitude=S90:00:00" << nothing;
        QTest::newRow("latitude 89:59:59")
            << positions << QStringList{QStringLiteral("latitude=N")}
            << angle(latitude, "89", "59", "59") << "latitude=N89:59:59" << nothing;
        // Both parts are past their own range, so two messages are expected, one for each field,
        // and each 60 becomes 59. The time fields below behave differently: a refused part there
        // becomes 00.
        QTest::newRow("minutes of 60 below the largest degrees")
            << positions << QStringList{QStringLiteral("latitude=N")}
            << angle(latitude, "89", "60", "60") << "latitude=N89:59:59"
            << (QStringList{past59, past59});
        QTest::newRow("seconds typed at longitude 180")
            << positions << QStringList{QStringLiteral("longitude=W")}
            << angle(longitude, "180", "0", "1") << "longitude=W180:00:00" << nothing;
        QTest::newRow("longitude 179:59:59")
            << positions << QStringList{QStringLiteral("longitude=E")}
            << angle(longitude, "179", "59", "59") << "longitude=E179:59:59" << nothing;
        const QString period = QStringLiteral("time-lapse-period");
        QTest::newRow("time lapse 23:59:59")
            << 3 << QStringList{QStringLiteral("time-lapse=On")}
            << QList<Typing>{{period, 0, "23"}, {period, 1, "59"}, {period, 2, "59"}}
            << "time-lapse-period=23:59:59" << nothing;
        // The refused hour becomes 00 and not 23, while the minutes and seconds typed after it
        // stand: 24, 59, 59 gives 00:59:59.
        QTest::newRow("time lapse hour 24")
            << 3 << QStringList{QStringLiteral("time-lapse=On")}
            << QList<Typing>{{period, 0, "24"}, {period, 1, "59"}, {period, 2, "59"}}
            << "time-lapse-period=00:59:59" << QStringList{past23};
        const QString start = QStringLiteral("timer1-start");
        QTest::newRow("timer at 23:59")
            << 3 << QStringList{QStringLiteral("timer1=On")}
            << QList<Typing>{{start, 0, "23"}, {start, 1, "59"}} << "timer1-start=23:59" << nothing;
        // The minute of 60 becomes 00 and does not carry into the hour, so the result is 23:00.
        QTest::newRow("timer minute 60") << 3 << QStringList{QStringLiteral("timer1=On")}
                                         << QList<Typing>{{start, 0, "23"}, {start, 1, "60"}}
                                         << "timer1-start=23:00" << QStringList{past59};
    }
    // Chooses the list entries, types the texts in row order, presses Generate and then compares
    // both the messages and the file. The expected file comes from the same settings given to
    // commandLineFile.
    void typedCornersAreWrittenAsCorrected() {
        QFETCH(int, model);
        QFETCH(QStringList, switches);
        QFETCH(QList<Typing>, typing);
        QFETCH(QString, written);
        QFETCH(QStringList, told);
        const auto dialog = openOnCard(Camera, model, m_test.services(), m_card.path());
        dialog->show();
        QStringList settings;
        for (const QString& entry : switches) {
            const QString key = entry.section(QLatin1Char('='), 0, 0);
            QVERIFY2(chooseText(*dialog, key, entry.section(QLatin1Char('='), 1)),
                     qPrintable(entry));
            // A switch with the same key as the expected setting is already part of it: latitude=N
            // is contained in latitude=N90:00:00 and would otherwise be listed twice. The equals
            // sign in the comparison matters: without it, time-lapse would match
            // time-lapse-period=23:59:59 and the switch would be lost from the expected file.
            if (!written.startsWith(key + QLatin1Char('=')))
                settings << entry;
        }
        for (const Typing& typed : typing) {
            const QList<QLineEdit*> fields = textFieldsOf(*dialog, typed.key);
            QVERIFY2(typed.part < fields.size(), qPrintable(typed.key));
            // A read-only field ignores typed keys, so this check tells a field that was not
            // opened for input from a wrong correction.
            QVERIFY(!fields.at(typed.part)->isReadOnly());
            type(fields.at(typed.part), typed.text);
        }
        press(dialog->control<QPushButton>(generateId(Camera)));
        // The order counts: messages shown while typing come first, then the one from Generate.
        // For latitude 89:60:60 that makes three texts. QFETCH made a copy of the row's list, so
        // appending to it leaves the table alone.
        QCOMPARE(m_test.messages.texts,
                 told << QStringLiteral("Camera menu configuration file is generated"));
        QCOMPARE(m_card.file(), commandLineFile(Camera, model, settings << written));
    }

    // A profile opened in the window takes a value at the corner and refuses one past it, with
    // nothing in the window changed; Generate then writes what velltarn writes.
    void profileCorners_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("alongside");
        // Lower case, unlike the list entries in the typed rows: these texts go into the profile
        // and to commandLineFile and are not looked up in a list.
        const QStringList lapse{QStringLiteral("time-lapse=on")};
        const QStringList timer{QStringLiteral("timer1=on")};
        // The first pair spells out its type and the others take it from there. The value stays a
        // plain C string, which the %s in addRow needs. The refused values pass the limit by one
        // second, one minute and one degree in turn.
        for (const auto& [value, accepted] : {std::pair{"N90:00:00", true},
                                              {"S90:00:00", true},
                                              {"N89:59:59", true},
                                              {"N90:00:01", false},
                                              {"N90:01:00", false},
                                              {"S91:00:00", false}})
            QTest::addRow("latitude %s", value)
                << 11 << "latitude" << value << accepted << QStringList();
        for (const auto& [value, accepted] :
             {std::pair{"E180:00:00", true}, {"W179:59:59", true}, {"W180:00:01", false}})
            QTest::addRow("longitude %s", value)
                << 11 << "longitude" << value << accepted << QStringList();
        // The two refused values break different rules: 24:00:00 has an hour too many, while
        // 23:59:60 has a valid hour and minute and fails on its seconds.
        for (const auto& [value, accepted] :
             {std::pair{"23:59:59", true}, {"24:00:00", false}, {"23:59:60", false}})
            QTest::addRow("time lapse %s", value)
                << 3 << "time-lapse-period" << value << accepted << lapse;
        for (const auto& [value, accepted] : {std::pair{"23:59", true}, {"24:00", false}})
            QTest::addRow("timer %s", value) << 3 << "timer1-start" << value << accepted << timer;
    }
    // Writes a one-row profile as JSON, opens it through the window's profile menu and then
    // generates. Unlike a typed value, which is corrected, a value past the corner makes the
    // window turn down the profile.
    void profileCorners() {
        QFETCH(int, model);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        QFETCH(QStringList, alongside);
        // Removes the folder and the profile in it when it goes out of scope, so it has to live
        // until the menu action has read the file.
        QTemporaryDir folder;
        QJsonObject profile;
        // Splits at the first equals sign: "time-lapse=on" becomes the member "time-lapse" with
        // the value "on".
        for (const QString& setting : alongside)
            profile.insert(setting.section(QLatin1Char('='), 0, 0),
                           setting.section(QLatin1Char('='), 1));
        profile.insert(key, value);
        QFile file(folder.filePath(QStringLiteral("profile.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(profile).toJson());
        // Closing writes out what is still buffered; the window could otherwise read an incomplete
        // profile.
        file.close();
        // Has to be set before the menu action runs, as that action opens the profile.
        m_test.profiles.openAnswer = file.fileName();
        const auto dialog = openOnCard(Camera, model, m_test.services(), m_card.path());
        dialog->show();
        auto* button = dialog->findChild<QPushButton*>(QString::number(ProfileButton::kId));
        // The action is picked by its place in the menu, so a new entry put before it would make
        // this test trigger the wrong one.
        button->menu()->actions().first()->trigger();

        // Counted before Generate is pressed, because a successful write adds a message of its
        // own.
        QCOMPARE(m_test.messages.texts.size(), accepted ? 0 : 1);
        press(dialog->control<QPushButton>(generateId(Camera)));
        // A refused profile leaves no trace, not even its valid members: with timer1=on beside
        // timer1-start=24:00, the file must equal the one for no settings at all.
        QCOMPARE(m_card.file(),
                 commandLineFile(Camera, model,
                                 accepted ? alongside << key + QLatin1Char('=') + value
                                          : QStringList()));
    }

    // The shortest text each dialog variant takes is written as velltarn writes it; one
    // character less is refused with the dialog's message, and nothing is written.
    void shortestAcceptedLength_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shortest");
        // Empty means that the shorter text is accepted too, and the second run then expects a
        // file instead of a message.
        QTest::addColumn<QString>("refusal"); // the message for one character less, or none
        QTest::addColumn<QStringList>("alongside");
        const QStringList noPhone;
        for (const auto& [name, model] : {std::pair{"standard", 3}, {"extended", 4}}) {
            QTest::addRow("MMS %s, phone", name) << int(Mms) << model << "phone"
                                                 << "12345"
                                                 << "Phone No. Error(01)" << noPhone;
            QTest::addRow("MMS %s, second recipient", name) << int(Mms) << model << "recipient2"
                                                            << "12345"
                                                            << "Phone No. Error(02)" << noPhone;
        }
        for (const auto& [name, model] : {std::pair{"compact", 3}, {"full", 4}}) {
            // The shorter text comes from cutting the last character, so "ab" is tried again as
            // "a", and the port "25" below as "2".
            QTest::addRow("e-mail %s, server", name) << int(Smtp) << model << "server"
                                                     << "ab"
                                                     << "Smtp Server" << noPhone;
            QTest::addRow("e-mail %s, port", name) << int(Smtp) << model << "port"
                                                   << "25"
                                                   << "Port" << noPhone;
            QTest::addRow("e-mail %s, sender password", name)
                << int(Smtp) << model << "sender-password"
                << "pw"
                << "Sender Email Password" << noPhone;
        }
        // The compact dialog takes a phone number of any length while remote control is off;
        // the full one refuses 1 to 4 characters.
        QTest::newRow("e-mail compact, phone") << int(Smtp) << 3 << "phone"
                                               << "1"
                                               << "" << noPhone;
        QTest::newRow("e-mail full, phone") << int(Smtp) << 4 << "phone"
                                            << "12345"
                                            << "Phone No. Error" << noPhone;
        // Cutting the one character leaves an empty password, which must still be written while
        // its switch is On.
        QTest::newRow("camera, wireless password")
            << int(Camera) << 14 << "wireless-password"
            << "1"
            << "" << QStringList{QStringLiteral("wireless-password-switch=On")};
    }
    void shortestAcceptedLength() {
        QFETCH(int, kind);
        QFETCH(int, model);
        QFETCH(QString, key);
        QFETCH(QString, shortest);
        QFETCH(QString, refusal);
        QFETCH(QStringList, alongside);
        // Lives outside the lambda because the checks after each run build the expected file from
        // it.
        QStringList settings;
        // Fills in and generates one whole window with the given text. It reports trouble by
        // returning false, since QVERIFY leaves with a bare return, which a lambda giving a bool
        // cannot contain. True means that Generate was pressed, not that a file was written.
        const auto writeWith = [&](const QString& text) {
            // The second run compares its messages exactly, so the message of the first run must
            // not be left over.
            startAfresh(m_test);
            useInterfaceLanguage(m_test, kLanguageEnglish);
            const auto dialog = openOnCard(kind, model, m_test.services(), m_card.path());
            dialog->show();
            settings.clear();
            for (const QString& entry : alongside) {
                const QString listKey = entry.section(QLatin1Char('='), 0, 0);
                if (!chooseText(*dialog, listKey, entry.section(QLatin1Char('='), 1)))
                    return false;
                settings << entry;
            }
            QList<DialogEntry> entries = requiredEntries(kind);
            // The tested field is filled in further down with the row's own text; leaving it here
            // would type it twice and list it twice in the settings.
            entries.removeIf([&key](const DialogEntry& entry) { return entry.key == key; });
            for (const DialogEntry& entry : std::as_const(entries)) {
                if (!perform(*dialog, entry))
                    return false;
                settings << entry.key + QLatin1Char('=') + entry.input;
            }
            auto* field = qobject_cast<QLineEdit*>(fieldControl(*dialog, key));
            if (!field)
                return false;
            // With the old text selected, typing replaces it. An empty text sends no keys and
            // would leave the old one standing, hence the Backspace.
            field->selectAll();
            if (text.isEmpty())
                QTest::keyClick(field, Qt::Key_Backspace);
            else
                QTest::keyClicks(field, text);
            // Catches a field that dropped or changed characters, which would make the row test
            // another text than the one it names.
            if (field->text() != text)
                return false;
            settings << key + QLatin1Char('=') + text;
            press(dialog->control<QPushButton>(generateId(kind)));
            return true;
        };

        QVERIFY(writeWith(shortest));
        QCOMPARE(m_test.messages.texts.size(), 1);
        QCOMPARE(m_card.file(fileName(kind)), commandLineFile(kind, model, settings));

        // The first run's file has to go: a refused second run must leave the card empty, and an
        // accepted one must not be judged by the old file. The removal also fails if nothing was
        // written under that name.
        QVERIFY(QFile::remove(QDir(m_card.path()).filePath(fileName(kind))));
        QVERIFY(writeWith(shortest.chopped(1)));
        if (refusal.isEmpty()) {
            // The settings now hold the second run's entries, with the shortened text.
            QCOMPARE(m_card.file(fileName(kind)), commandLineFile(kind, model, settings));
        } else {
            // The refusal must be the sole message, so a report of a generated file beside it
            // fails the row as well.
            QCOMPARE(m_test.messages.texts, QStringList{refusal});
            QVERIFY(m_card.empty());
        }
    }
};

// Supplies main with the QApplication that widgets need. The .moc include after it is required
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestRangeCorners)
#include "test_range_corners.moc"
