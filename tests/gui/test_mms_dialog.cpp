// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/language_locale.h"
#include "common/languages.h"
#include "common/session.h"
#include "fixtures/test_card.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"
#include "fixtures/widget_queries.h"
#include "fixtures/write_faults.h"
#include "gui/colours.h"
#include "mms/mms_form.h"
#include "mms/setup_format.h"
#include "mms/ui/mms_control_ids.h"
#include "mms/ui/mms_dialog.h"
#include "mms/ui/mms_messages.h"
#include "network/operator_directory.h"
#include "records/control_record.h"
#include "records/record_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCollator>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
namespace Id = MmsControl;

constexpr int kB140M = 1;
constexpr int kC140MG = 4;
constexpr int kB140MG = 3;
constexpr int kB270MG = 5;
constexpr int kC380MG = 8;
constexpr int kB381MG = 9;
constexpr int kB381MG1080P = 17;
constexpr int kC140MGPlus = 19;

const QString kGenerated =
    QStringLiteral("MMS configuration file (URL|APN|Gateway|Port ...) has been generated");
} // namespace

// The MMS dialogs as a user meets them: what Generate writes and refuses, and how the fields
// open, lock and clear as the user types and chooses.
class TestMmsDialog : public QObject {
    Q_OBJECT

    TestServices m_test;
    TestCard m_card;

    static QLineEdit* field(MmsDialog& dialog, int id) { return dialog.control<QLineEdit>(id); }
    static QComboBox* list(MmsDialog& dialog, int id) { return dialog.control<QComboBox>(id); }
    static QStringList entries(QComboBox* combo) {
        QStringList texts;
        for (int index = 0; index < combo->count(); ++index)
            texts << combo->itemText(index);
        return texts;
    }

    // Replaces a field's text by typing; an empty text is typed as deleting all.
    static void enter(MmsDialog& dialog, int id, const QString& text) {
        QLineEdit* edit = field(dialog, id);
        if (text.isEmpty()) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else {
            type(edit, text);
        }
    }

    void generate(MmsDialog& dialog) {
        field(dialog, Id::Folder)->setText(m_card.path());
        press(dialog.control<QPushButton>(Id::Generate));
    }

    // Record 0 of the setup.dat on the card, unscrambled.
    QList<SetupRecord> writtenRecords() const {
        const auto decoded = readStoredRecords(m_card.file(QStringLiteral("setup.dat")), nullptr);
        return decoded ? decoded->records : QList<SetupRecord>();
    }

    QString lastMessage() const {
        return m_test.messages.texts.isEmpty() ? QString() : m_test.messages.texts.last();
    }

  private Q_SLOTS:
    void init() {
        m_test = TestServices{};
        m_card.empty();
    }

    // Opening values of the B140MG in English, display mode 0, one phone number typed: the
    // control record is stored as the camera's documentation shows it.
    void openingValuesWriteTheKnownControlRecord() {
        MmsDialog dialog(m_test.services(), kB140MG);
        enter(dialog, Id::Phone, QStringLiteral("12345678"));
        generate(dialog);
        QCOMPARE(m_test.messages.texts, QStringList{kGenerated});
        const QByteArray file = m_card.file(QStringLiteral("setup.dat"));
        QCOMPARE(file.size(), 720);
        const QByteArray expected = QByteArray::fromHex("EFDFFFFFFFDFFFFFFFFF6E") +
                                    QByteArray(39, '\xff') +
                                    QByteArray::fromHex("00000000000100000D0A");
        QCOMPARE(file.left(60).toHex(' '), expected.toHex(' '));
    }

    // Generate's checks, each met once, in their order: every entry put right brings the next
    // check's message, and the last one the file.
    void generateChecksInOrder_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("English") << 2
                                 << QStringList{"Phone & Email Error(0)",
                                                "Phone No. Error(01)",
                                                "Phone No. Error(02)",
                                                "Phone No. Error(03)",
                                                "Only numbers(+) are allowed phone number",
                                                "Please re-check the phone number or email "
                                                "address is entered correctly",
                                                "Email Error(@)",
                                                "Email Error(.)",
                                                "URL Error(0)",
                                                "APN Error(0)",
                                                "GateWay Error(0)",
                                                "Port Error(0)",
                                                "GateWay Error(.)",
                                                kGenerated,
                                                "Phone No. Error(01)"};
        QTest::newRow("Chinese")
            << 1
            << QStringList{"手机号码和Email错误(0)", "手机号码错误(01)",
                           "手机号码错误(02)",       "手机号码错误(03)",
                           "手机号码只允许数字(+)",  "请重新检查手机号码或者email地址是否输入正确",
                           "Email 错误(@)",          "Email 错误(.)",
                           "彩信网址错误(0)",        "APN 错误(0)",
                           "彩信网关错误(0)",        "彩信端口错误(0)",
                           "彩信网关错误(.)",        "MMS配置文件已生成",
                           "请设置手机号码1"};
    }
    void generateChecksInOrder() {
        QFETCH(int, language);
        QFETCH(QStringList, messages);
        m_test.session.language = language;
        MmsDialog dialog(m_test.services(), kB140MG);
        choose(list(dialog, Id::Mode), kManualMode);
        qsizetype next = 0;
        generate(dialog);
        QCOMPARE(lastMessage(), messages.at(0));
        QStringList expectedSoFar{messages.at(0)};
        const QList<QList<std::pair<int, QString>>> rounds{
            {{Id::Phone, "1234"}},
            {{Id::Phone, "12345678"}, {Id::Second, "1234"}},
            {{Id::Second, "12345"}, {Id::Third, "1234"}},
            {{Id::Third, ""}, {Id::Phone, "+2345678"}},
            {{Id::Phone, "12345678"}, {Id::Second, "12a45"}},
            {{Id::Second, "ranger@x"}, {Id::Email, "ranger"}},
            {{Id::Email, "ranger@home"}},
            {{Id::Email, "a@home.net"}},
            {{Id::Url, "http://mms.x/"}},
            {{Id::Apn, "mms"}},
            {{Id::Gateway, "10"}},
            {{Id::Port, "80"}},
            {{Id::Gateway, "10.0.0.1"}},
            // An hour for SMS remote control needs Phone No, also when an address is given.
            {{Id::Phone, ""}},
        };
        for (const auto& round : rounds) {
            for (const auto& [id, text] : round)
                enter(dialog, id, text);
            if (round.first().first == Id::Phone && round.first().second.isEmpty()) {
                choose(list(dialog, remoteHourIds(dialog.layout().kind).list), 5);
                enter(dialog, Id::Email, QStringLiteral("a@home.net"));
            }
            generate(dialog);
            expectedSoFar << messages.at(++next);
        }
        QCOMPARE(m_test.messages.texts, expectedSoFar);
    }

    // "SMS" turns the dialog into a phone-only form on the SMS models only, and writes the
    // code the camera knows for it.
    void smsChoice_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("phoneOnly");
        QTest::addColumn<int>("code");
        QTest::newRow("B140MG") << kB140MG << 3 << true << 3;
        QTest::newRow("B270MG, SMS third") << kB270MG << 2 << true << 3;
        QTest::newRow("C140MG") << kC140MG << 2 << true << 2;
        QTest::newRow("B381MG") << kB381MG << 3 << false << 3;
        QTest::newRow("C380MG") << kC380MG << 2 << false << 2;
    }
    void smsChoice() {
        QFETCH(int, model);
        QFETCH(int, position);
        QFETCH(bool, phoneOnly);
        QFETCH(int, code);
        MmsDialog dialog(m_test.services(), model);
        QCOMPARE(entries(list(dialog, Id::Status)).at(position), QStringLiteral("SMS"));
        choose(list(dialog, Id::Status), position);
        QCOMPARE(field(dialog, Id::Email)->isReadOnly(), phoneOnly);
        QVERIFY(field(dialog, Id::Url)->isReadOnly());
        // A "+" in front of a domestic number is refused by the phone-only checks alone.
        enter(dialog, Id::Phone, QStringLiteral("+2345678"));
        generate(dialog);
        QCOMPARE(lastMessage(), QStringLiteral("Only numbers(+) are allowed phone number"));
        enter(dialog, Id::Phone, QStringLiteral("12345678"));
        generate(dialog);
        QCOMPARE(lastMessage(), kGenerated);
        const SetupRecord control = writtenRecords().value(0);
        QCOMPARE(int(control[0]), code);
        QCOMPARE(int(control[1]), position + 1);
        // Back to VGA: Email takes typing again.
        choose(list(dialog, Id::Status), 1);
        QVERIFY(!field(dialog, Id::Email)->isReadOnly());
    }

    // Outside the phone-only form the e-mail checks apply: the B381MG's "SMS" is a choice like
    // any other.
    void smsOnOtherModelsChecksEmail() {
        MmsDialog dialog(m_test.services(), kB381MG);
        choose(list(dialog, Id::Status), 3);
        enter(dialog, Id::Email, QStringLiteral("ranger"));
        generate(dialog);
        QCOMPARE(lastMessage(), QStringLiteral("Email Error(@)"));
    }

    // Each further recipient opens once the one before it could be an address, and closes,
    // emptied, when that is shortened again.
    void recipientsOpenAndClose() {
        MmsDialog dialog(m_test.services(), kB140MG);
        QLineEdit* second = field(dialog, Id::Second);
        QLineEdit* third = field(dialog, Id::Third);
        QVERIFY(second->isReadOnly() && third->isReadOnly());
        enter(dialog, Id::Phone, QStringLiteral("1234"));
        QVERIFY(second->isReadOnly());
        enter(dialog, Id::Phone, QStringLiteral("12345"));
        QVERIFY(!second->isReadOnly());
        enter(dialog, Id::Second, QStringLiteral("23456"));
        QVERIFY(!third->isReadOnly());
        enter(dialog, Id::Third, QStringLiteral("34567"));
        QTest::keyClick(second, Qt::Key_Backspace);
        QVERIFY(third->isReadOnly());
        QCOMPARE(third->text(), QString());
        enter(dialog, Id::Third, QStringLiteral("typed while locked"));
        QCOMPARE(third->text(), QString());
        QTest::keyClick(field(dialog, Id::Phone), Qt::Key_Backspace);
        QVERIFY(second->isReadOnly());
        QCOMPARE(second->text(), QString());
    }

    void emailOpensTheSecondRecipient_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("opens");
        QTest::newRow("an address") << kB140MG << "a@b.c" << true;
        QTest::newRow("no @") << kB140MG << "abcde" << false;
        QTest::newRow("four characters") << kB140MG << "a@bc" << false;
        QTest::newRow("B381MG-1080P, no @") << kB381MG1080P << "12345" << true;
    }
    void emailOpensTheSecondRecipient() {
        QFETCH(int, model);
        QFETCH(QString, email);
        QFETCH(bool, opens);
        MmsDialog dialog(m_test.services(), model);
        enter(dialog, Id::Email, email);
        QCOMPARE(!field(dialog, Id::Second)->isReadOnly(), opens);
    }

    // Phone No takes up to the model's limit for the phone type; one more key is refused, with
    // no message and nothing lost. The shortest number Generate accepts has five digits.
    void phoneLength_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("phoneType");
        QTest::addColumn<int>("limit");
        QTest::newRow("B140M, domestic") << kB140M << 0 << 11;
        QTest::newRow("B140MG, international") << kB140MG << 1 << 32;
        QTest::newRow("C140MG, domestic") << kC140MG << 0 << 12;
        QTest::newRow("C140MG PLUS, international") << kC140MGPlus << 1 << 32;
    }
    void phoneLength() {
        QFETCH(int, model);
        QFETCH(int, phoneType);
        QFETCH(int, limit);
        MmsDialog dialog(m_test.services(), model);
        choose(list(dialog, Id::PhoneType), phoneType);
        m_test.messages.texts.clear();
        const QString longest(limit, QLatin1Char('7'));
        enter(dialog, Id::Phone, longest);
        QCOMPARE(m_test.messages.texts, QStringList());
        QCOMPARE(field(dialog, Id::Phone)->text(), longest);
        generate(dialog);
        QCOMPARE(lastMessage(), kGenerated);
        QCOMPARE(recordText(writtenRecords().value(5), "IBM437"), longest);

        m_test.messages.texts.clear();
        QTest::keyClicks(field(dialog, Id::Phone), QStringLiteral("7"));
        QCOMPARE(m_test.messages.texts, QStringList());
        QCOMPARE(field(dialog, Id::Phone)->text(), longest);

        enter(dialog, Id::Phone, QStringLiteral("1234"));
        generate(dialog);
        QCOMPARE(lastMessage(), QStringLiteral("Phone No. Error(01)"));
        enter(dialog, Id::Phone, QStringLiteral("12345"));
        generate(dialog);
        QCOMPARE(lastMessage(), kGenerated);
    }

    // Numbers are written with spaces, dashes, dots and brackets; the field keeps the digits
    // (and a leading "+") as they are typed or pasted, and refuses what would pass its limit
    // without emptying itself or saying anything.
    void phoneKeepsWhatIsTyped_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("phoneType");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("kept");
        const QString german = QStringLiteral("015123456789");
        QTest::newRow("spaces typed, limit 12")
            << kC140MG << 0 << false << "0151 2345 6789" << german;
        QTest::newRow("spaces typed, limit 11: the twelfth digit is refused")
            << kB140M << 0 << false << "0151 2345 6789" << german.left(11);
        QTest::newRow("dashes pasted") << kC140MG << 0 << true << "0151-2345-6789" << german;
        QTest::newRow("brackets and dots pasted")
            << kC140MG << 0 << true << "(0151) 2345.6789" << german;
        QTest::newRow("no-break space and en dash pasted")
            << kC140MG << 0 << true << QStringLiteral("0151\u00a02345\u20136789") << german;
        QTest::newRow("square brackets typed")
            << kC140MG << 0 << false << "[0151] 2345 6789" << german;
        QTest::newRow("international, plus kept") << kB140MG << 1 << false << "+49 151 2345 6789"
                                                  << "+4915123456789";
        QTest::newRow("thirteen digits typed, limit 12") << kC140MG << 0 << false << "1234567890123"
                                                         << "123456789012";
        QTest::newRow("a paste past the limit is refused whole")
            << kC140MG << 0 << true << "0151 2345 67890"
            << "";
        QTest::newRow("letters stay for Generate to refuse") << kC140MG << 0 << false << "0151 abc"
                                                             << "0151abc";
    }
    void phoneKeepsWhatIsTyped() {
        QFETCH(int, model);
        QFETCH(int, phoneType);
        QFETCH(bool, pasted);
        QFETCH(QString, input);
        QFETCH(QString, kept);
        MmsDialog dialog(m_test.services(), model);
        choose(list(dialog, Id::PhoneType), phoneType);
        m_test.messages.texts.clear();
        QLineEdit* phone = field(dialog, Id::Phone);
        if (pasted) {
            QGuiApplication::clipboard()->setText(input);
            phone->paste();
        } else {
            QTest::keyClicks(phone, input);
        }
        QCOMPARE(phone->text(), kept);
        QCOMPARE(m_test.messages.texts, QStringList());
    }

    // A key or a paste that Phone No refuses at its limit is heard and named by the field, in
    // the window's language: the blanks, dashes, dots and brackets it drops do not count, and a
    // Domestic number that fills it points to International. What fits goes in without a sound.
    void phoneRefusalIsHeardAndNamed_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("phoneType");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("pasted"); // with Ctrl+V, else typed key by key
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QStringList>("note"); // its sentences; none: nothing refused
        const QString international = QStringLiteral("+49 151 2345 6789");
        const QString blanks = QStringLiteral("Blanks, dashes, dots and brackets do not count.");
        const QString advice = QStringLiteral("For a longer number, choose International.");
        QTest::newRow("domestic: an international number typed")
            << kC140MG << 0 << kLanguageEnglish << false << international << "+49151234567" << 2
            << QStringList{"This field takes at most 12 characters.", blanks, advice};
        QTest::newRow("domestic, standard window")
            << kB140M << 0 << kLanguageEnglish << false << "0151 2345 6789"
            << "01512345678" << 1
            << QStringList{"This field takes at most 11 characters.", blanks, advice};
        QTest::newRow("international: the same number fits")
            << kB140MG << 1 << kLanguageEnglish << false << international << "+4915123456789" << 0
            << QStringList();
        QTest::newRow("international: full")
            << kB140MG << 1 << kLanguageEnglish << false << QString(33, QLatin1Char('5'))
            << QString(32, QLatin1Char('5')) << 1
            << QStringList{"This field takes at most 32 characters.", blanks};
        QTest::newRow("domestic: Ctrl+V of a number too long")
            << kC140MG << 0 << kLanguageEnglish << true << international << "" << 1
            << QStringList{"The pasted text has 14 characters; this field takes at most 12.",
                           blanks, advice};
        QTest::newRow("domestic: Ctrl+V of a number that fits without its blanks")
            << kC140MG << 0 << kLanguageEnglish << true << "0151 2345 6789"
            << "015123456789" << 0 << QStringList();
        QTest::newRow("Chinese window")
            << kC140MG << 0 << kLanguageChinese << false << "0151234567890"
            << "015123456789" << 1
            << QStringList{QStringLiteral("此栏最多可输入12个字符。"),
                           QStringLiteral("空格、连字符、句点和括号不计在内。"),
                           QStringLiteral("号码更长时，请选择“国际”。")};
        QTest::newRow("German window")
            << kC140MG << 0 << kLanguageGerman << false << "0151234567890"
            << "015123456789" << 1
            << QStringList{QStringLiteral("Dieses Feld fasst höchstens 12 Zeichen."),
                           QStringLiteral("Leerzeichen, Bindestriche, Punkte und Klammern zählen "
                                          "nicht."),
                           QStringLiteral("Für eine längere Nummer wählen Sie „International“.")};
    }
    void phoneRefusalIsHeardAndNamed() {
        QFETCH(int, model);
        QFETCH(int, phoneType);
        QFETCH(int, language);
        QFETCH(bool, pasted);
        QFETCH(QString, input);
        QFETCH(QString, kept);
        QFETCH(int, beeps);
        QFETCH(QStringList, note);
        useInterfaceLanguage(m_test, language);
        MmsDialog dialog(m_test.services(), model);
        dialog.show();
        choose(list(dialog, Id::PhoneType), phoneType);
        m_test.messages.texts.clear();
        QLineEdit* phone = field(dialog, Id::Phone);
        if (pasted) {
            QGuiApplication::clipboard()->setText(input);
            QTest::keyClick(phone, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(phone, input);
        }
        QCOMPARE(phone->text(), kept);
        QCOMPARE(m_test.beeper.beeps, beeps);
        // A screen reader reads the sentences as one text; the note shows one a line.
        const QString between = language == kLanguageChinese ? QString() : QStringLiteral(" ");
        QCOMPARE(phone->accessibleDescription(), note.join(between));
        QCOMPARE(shownNote(phone), note.join(QLatin1Char('\n')));
        QCOMPARE(m_test.messages.texts, QStringList());
    }

    // A number typed under International stays when the phone type goes back to Domestic; it
    // can be shortened key by key without a message, and Generate still names the limit at its
    // place among the checks, writing nothing: in both MMS windows, also in the phone-only form
    // of SMS. (The B381MG-1080P has no phone type.)
    void phoneLeftTooLongIsRefusedByGenerate_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("limit");
        QTest::newRow("MMS window, B140MG") << kB140MG << 1 << 11;
        QTest::newRow("MMS window, B140MG, SMS") << kB140MG << 3 << 11;
        QTest::newRow("extended MMS window, C140MG") << kC140MG << 1 << 12;
        QTest::newRow("extended MMS window, C140MG PLUS, SMS") << kC140MGPlus << 2 << 12;
    }
    void phoneLeftTooLongIsRefusedByGenerate() {
        QFETCH(int, model);
        QFETCH(int, status);
        QFETCH(int, limit);
        MmsDialog dialog(m_test.services(), model);
        choose(list(dialog, Id::Status), status);
        choose(list(dialog, Id::PhoneType), 1);
        const QString international = QStringLiteral("+4915123456789");
        enter(dialog, Id::Phone, international);
        choose(list(dialog, Id::PhoneType), 0);
        m_test.messages.texts.clear();
        QTest::keyClick(field(dialog, Id::Phone), Qt::Key_Backspace);
        QCOMPARE(field(dialog, Id::Phone)->text(), international.chopped(1));
        QCOMPARE(m_test.messages.texts, QStringList());
        QTest::keyClicks(field(dialog, Id::Phone), QStringLiteral("9"));
        QCOMPARE(field(dialog, Id::Phone)->text(), international.chopped(1));

        // The limit is checked once the fields are read, before Generate's own checks.
        const bool phoneOnly = status != 1;
        if (!phoneOnly)
            enter(dialog, Id::Email, QStringLiteral("ranger"));
        m_test.messages.texts.clear();
        generate(dialog);
        QCOMPARE(
            m_test.messages.texts,
            QStringList{QStringLiteral("The max allowable number of digits phone %1!").arg(limit)});
        QVERIFY(m_card.file(QStringLiteral("setup.dat")).isEmpty());

        enter(dialog, Id::Phone, QStringLiteral("0151234567"));
        if (!phoneOnly) {
            generate(dialog);
            QCOMPARE(lastMessage(), QStringLiteral("Email Error(@)"));
            enter(dialog, Id::Email, QStringLiteral("ranger@example.org"));
        }
        generate(dialog);
        QCOMPARE(lastMessage(), kGenerated);
        QCOMPARE(recordText(writtenRecords().value(5), "IBM437"), QStringLiteral("0151234567"));
    }

    // The B381MG-1080P's first field takes a phone number or an e-mail address, 40 characters
    // at most, and has no phone type.
    void phoneOrEmailFirstField() {
        MmsDialog dialog(m_test.services(), kB381MG1080P);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(shownText(dialog.control<QLabel>(Id::PhoneLabel)->text()),
                 QStringLiteral("Phone or Email"));
        QCOMPARE(shownText(dialog.control<QLabel>(Id::EmailLabel)->text()),
                 QStringLiteral("Phone or Email"));
        QVERIFY(!list(dialog, Id::PhoneType) || !list(dialog, Id::PhoneType)->isVisible());
        QCOMPARE(field(dialog, Id::Phone)->width(), field(dialog, Id::Email)->width());

        enter(dialog, Id::Phone, QString(41, QLatin1Char('1')));
        QCOMPARE(field(dialog, Id::Phone)->text(), QString(40, QLatin1Char('1')));
        QVERIFY(m_test.messages.texts.isEmpty());

        enter(dialog, Id::Phone, QStringLiteral("123 456"));
        generate(dialog);
        QCOMPARE(lastMessage(), QStringLiteral("Please re-check the phone number or email "
                                               "address is entered correctly"));
        // Addresses in both fields, and an hour for SMS remote control: accepted.
        enter(dialog, Id::Phone, QStringLiteral("ranger@example.com"));
        enter(dialog, Id::Email, QStringLiteral("warden@example"));
        choose(list(dialog, remoteHourIds(dialog.layout().kind).list), 5);
        generate(dialog);
        QCOMPARE(lastMessage(), kGenerated);
        QCOMPARE(recordText(writtenRecords().value(5), "IBM437"),
                 QStringLiteral("ranger@example.com"));
    }

    // A switch of MMS Mode empties every text, and offers the lists of the new mode.
    void modeSwitchClearsAndRefills() {
        MmsDialog dialog(m_test.services(), kC140MG);
        enter(dialog, Id::Phone, QStringLiteral("12345678"));
        enter(dialog, Id::Email, QStringLiteral("ranger@example.com"));
        chooseIndex(list(dialog, Id::Country), 3);
        choose(list(dialog, Id::Mode), kManualMode);
        QCOMPARE(entries(list(dialog, Id::Country)), QStringList{"Other"});
        QCOMPARE(entries(list(dialog, Id::Operator)), QStringList{"Other"});
        QCOMPARE(entries(list(dialog, Id::ApnType)), (QStringList{"APN", "CSD"}));
        for (int id : {Id::Phone, Id::Email})
            QCOMPARE(field(dialog, id)->text(), QString());
        for (int id : {Id::Url, Id::Apn, Id::Gateway, Id::Port, Id::Account, Id::Password})
            QVERIFY(!field(dialog, id)->isReadOnly());
        enter(dialog, Id::Url, QStringLiteral("http://mms.example/"));
        enter(dialog, Id::Password, QStringLiteral("secret"));
        enter(dialog, Id::Phone, QStringLiteral("12345678"));

        choose(list(dialog, Id::Mode), kAutoMode);
        for (int id : {Id::Url, Id::Password, Id::Phone})
            QCOMPARE(field(dialog, id)->text(), QString());
        for (int id : {Id::Url, Id::Apn, Id::Gateway, Id::Port, Id::Account, Id::Password})
            QVERIFY(field(dialog, id)->isReadOnly());
        QCOMPARE(list(dialog, Id::Country)->count(), kCountryCount);
        QCOMPARE(list(dialog, Id::Country)->currentData().toInt(), 0);
        QCOMPARE(entries(list(dialog, Id::Operator)),
                 (QStringList{"China Mobile", "China Unicom"}));
        QCOMPARE(entries(list(dialog, Id::ApnType)), QStringList{"APN"});
    }

    // In the phone-only form a switch of mode keeps the network fields and Email locked.
    void phoneOnlyFormSurvivesModeSwitches() {
        MmsDialog dialog(m_test.services(), kC140MGPlus);
        choose(list(dialog, Id::Mode), kManualMode);
        choose(list(dialog, Id::Status), 2);
        choose(list(dialog, Id::Mode), kAutoMode);
        choose(list(dialog, Id::Mode), kManualMode);
        QVERIFY(field(dialog, Id::Url)->isReadOnly());
        QVERIFY(field(dialog, Id::Password)->isReadOnly());
        QVERIFY(field(dialog, Id::Email)->isReadOnly());
        QVERIFY(!field(dialog, Id::Phone)->isReadOnly());
    }

    // Under Chinese, China's operators carry their Chinese names wherever the list is filled,
    // in Chinese order (China Unicom's "lian" before China Mobile's "yi"); the file still names
    // them by index.
    void chineseOperatorNames() {
        // 联 (lian) before 移 (yi) by pinyin, as ICU and Windows' Chinese sort order them.
        if (QCollator(languageLocale(kLanguageChinese))
                .compare(QStringLiteral("联"), QStringLiteral("移")) > 0)
            QSKIP("needs Chinese collation by pinyin; this system's collation (Wine's "
                  "CompareStringEx) orders Han characters by their code");
        m_test.session.language = kLanguageChinese;
        const QStringList chinese{QStringLiteral("中国联通"), QStringLiteral("中国移动")};
        MmsDialog dialog(m_test.services(), kC140MG);
        QCOMPARE(entries(list(dialog, Id::Operator)), chinese);
        chooseIndex(list(dialog, Id::Country), 2);
        QCOMPARE(list(dialog, Id::Operator)->count(), 4);
        chooseIndex(list(dialog, Id::Country), 0);
        QCOMPARE(entries(list(dialog, Id::Operator)), chinese);
        choose(list(dialog, Id::Mode), kManualMode);
        choose(list(dialog, Id::Mode), kAutoMode);
        QCOMPARE(entries(list(dialog, Id::Operator)), chinese);

        chooseIndex(list(dialog, Id::Operator), 1);
        enter(dialog, Id::Phone, QStringLiteral("13800138000"));
        generate(dialog);
        QCOMPARE(lastMessage(), QStringLiteral("MMS配置文件已生成"));
        const QList<SetupRecord> records = writtenRecords();
        QCOMPARE(int(records.value(0)[8]), 0);
        QCOMPARE(int(records.value(0)[9]), 1);
        QCOMPARE(recordText(records.value(1), "IBM437"), mmsOperatorParams(0, 1).url);
        // The directory's values went into the file only.
        QCOMPARE(field(dialog, Id::Url)->text(), QString());
    }

    // Auto mode with an operator the directory holds no MMS settings for: Generate names it,
    // writes nothing and leaves the choice as it was, so the user can switch to Manual.
    void autoModeRefusesAnOperatorWithoutSettings() {
        MmsDialog dialog(m_test.services(), kC140MG);
        QComboBox* country = list(dialog, Id::Country);
        choose(country, country->findText(QStringLiteral("Italy")));
        QComboBox* carrier = list(dialog, Id::Operator);
        choose(carrier, carrier->findText(QStringLiteral("Vodafone")));
        enter(dialog, Id::Phone, QStringLiteral("3331234567"));
        generate(dialog);
        QVERIFY2(lastMessage().contains(QStringLiteral("Vodafone (Italy)")),
                 qPrintable(lastMessage()));
        QVERIFY(!QFile::exists(m_card.path() + QStringLiteral("/setup.dat")));
        QCOMPARE(carrier->currentText(), QStringLiteral("Vodafone"));
    }

    void picturesAbove99BecomeUnlimited() {
        MmsDialog dialog(m_test.services(), kB140MG);
        enter(dialog, Id::Pictures, QStringLiteral("120"));
        QCOMPARE(m_test.messages.texts.value(0),
                 QStringLiteral("Please enter an integer between 0 and 99!"));
        QCOMPARE(field(dialog, Id::Pictures)->text(), QStringLiteral("0"));
        enter(dialog, Id::Pictures, QStringLiteral("99"));
        enter(dialog, Id::Phone, QStringLiteral("12345678"));
        generate(dialog);
        QCOMPARE(int(writtenRecords().value(0)[3]), 9);
        QCOMPARE(int(writtenRecords().value(0)[4]), 9);
    }

    // International: the user is told the camera's menu will not show the number, and the
    // file's checksum carries the addend the camera expects for it.
    void internationalPhoneType() {
        MmsDialog dialog(m_test.services(), kB140MG);
        choose(list(dialog, Id::PhoneType), 1);
        QCOMPARE(m_test.messages.texts,
                 QStringList{"Phone number will not be displayed in the camera setup menu"});
        enter(dialog, Id::Phone, QStringLiteral("+4912345678"));
        generate(dialog);
        QCOMPARE(lastMessage(), kGenerated);
        const auto decoded = readStoredRecords(m_card.file(QStringLiteral("setup.dat")), nullptr);
        QVERIFY(decoded);
        QCOMPARE(int(decoded->records.value(0)[7]), 1);
        QCOMPARE(decoded->storedChecksum, quint16(decoded->computedChecksum + 0x55));
    }

    // The password is not shown while typed, unless the user asks.
    void passwordIsMaskedUntilShown() {
        MmsDialog dialog(m_test.services(), kC140MG);
        QLineEdit* password = field(dialog, Id::Password);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        auto* show = dialog.control<QCheckBox>(Id::ShowPassword);
        QVERIFY(show && show->focusPolicy() & Qt::TabFocus);
        QCOMPARE(show->accessibleName(), QStringLiteral("Show password"));
        press(show);
        QCOMPARE(password->echoMode(), QLineEdit::Normal);
        press(show);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
    }

    // A text whose stored form would not fit its record would reach the camera empty: refused.
    // A text the record cannot hold whole (its bytes and terminating zero must end before byte
    // 57) is refused with the focus in its field; one byte less is written whole.
    void unstorableTextIsRefused_data() {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QString>("account");
        QTest::addColumn<bool>("written");
        const QString zhong(QChar(0x4e2d)); // 中: two bytes in GBK
        QTest::newRow("IBM437: 30 letters, the field's limit")
            << QByteArray("IBM437") << QString(30, QLatin1Char('a')) << true;
        QTest::newRow("GBK: 56 bytes") << QByteArray("GBK") << zhong.repeated(28) << true;
        QTest::newRow("GBK: 57 bytes")
            << QByteArray("GBK") << zhong.repeated(28) + QLatin1Char('a') << false;
        QTest::newRow("GBK: 58 bytes") << QByteArray("GBK") << zhong.repeated(29) << false;
        QTest::newRow("GBK: 60 bytes") << QByteArray("GBK") << zhong.repeated(30) << false;
    }

    void unstorableTextIsRefused() {
        QFETCH(QByteArray, codePage);
        QFETCH(QString, account);
        QFETCH(bool, written);
        m_test.system.oemCodePage = codePage;
        MmsDialog dialog(m_test.services(), kB140MG);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        choose(list(dialog, Id::Mode), kManualMode);
        enter(dialog, Id::Phone, QStringLiteral("12345678"));
        enter(dialog, Id::Url, QStringLiteral("http://mms.example/"));
        enter(dialog, Id::Apn, QStringLiteral("mms"));
        enter(dialog, Id::Gateway, QStringLiteral("10.0.0.1"));
        enter(dialog, Id::Port, QStringLiteral("80"));
        QLineEdit* accountField = field(dialog, Id::Account);
        for (const QChar character : account)
            QTest::sendKeyEvent(QTest::Press, accountField, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        QCOMPARE(accountField->text(), account);
        field(dialog, Id::Phone)->setFocus();
        generate(dialog);
        if (written) {
            QCOMPARE(lastMessage(), mmsGeneratedMessage().english());
            QCOMPARE(recordText(writtenRecords().at(SetupText::Account), codePage), account);
            return;
        }
        QCOMPARE(lastMessage(), QStringLiteral("\"Account\" is too long for the camera to store. "
                                               "Please shorten it."));
        QVERIFY(m_card.file(QStringLiteral("setup.dat")).isEmpty());
        QCOMPARE(QApplication::focusWidget(), accountField);
    }

    // Two windows open at once, of runs on systems with different code pages: each writes its
    // texts in its own system's code page, whichever window opened or wrote last.
    void eachWindowWritesInItsOwnCodePage() {
        TestServices chineseSystem;
        chineseSystem.system.oemCodePage = "GBK";
        m_test.system.oemCodePage = "IBM437";
        MmsDialog chinese(chineseSystem.services(), kB140MG);
        MmsDialog english(m_test.services(), kB140MG);
        const QString account = QStringLiteral("中文");
        for (MmsDialog* dialog : {&chinese, &english}) {
            choose(list(*dialog, Id::Mode), kManualMode);
            enter(*dialog, Id::Phone, QStringLiteral("12345678"));
            enter(*dialog, Id::Url, QStringLiteral("http://mms.example/"));
            enter(*dialog, Id::Apn, QStringLiteral("mms"));
            enter(*dialog, Id::Gateway, QStringLiteral("10.0.0.1"));
            enter(*dialog, Id::Port, QStringLiteral("80"));
            field(*dialog, Id::Account)->setText(account);
        }
        for (int round = 0; round < 2; ++round) {
            generate(english);
            QCOMPARE(recordText(writtenRecords().at(SetupText::Account), "IBM437"),
                     QStringLiteral("??"));
            generate(chinese);
            QCOMPARE(recordText(writtenRecords().at(SetupText::Account), "GBK"), account);
        }
    }

    // A card that takes no more bytes: the engine's reason, no success, the old file kept.
    void aRefusedWriteKeepsTheOldFile() {
        if (!FileSizeLimit::isAvailable())
            QSKIP(kNoFileSizeLimit);
        const QByteArray old = QByteArray::fromHex("ffffffff");
        {
            QFile file(QDir(m_card.path()).filePath(QStringLiteral("setup.dat")));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        }
        MmsDialog dialog(m_test.services(), kC140MG);
        enter(dialog, Id::Phone, QStringLiteral("12345678"));
        {
            const FileSizeLimit limit(100);
            generate(dialog);
        }
        QCOMPARE(m_test.messages.texts.size(), 1);
        QVERIFY2(lastMessage().contains(QStringLiteral("could not be written")),
                 qPrintable(lastMessage()));
        QCOMPARE(m_card.file(QStringLiteral("setup.dat")), old);
    }
};

QTEST_MAIN(TestMmsDialog)
#include "test_mms_dialog.moc"
