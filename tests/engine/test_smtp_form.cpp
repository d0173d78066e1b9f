// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/crc16.h"
#include "common/languages.h"
#include "fixtures/form_edits.h"
#include "fixtures/record_bytes.h"
#include "network/operator_directory.h"
#include "smtp/smtp_form.h"
#include "smtp/smtp_records.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks the whole path from a filled form to the bytes of smtp.dat, through plain functions and
// without a dialog on screen. checkSmtpForm takes a form and a dialog layout and gives back the
// first fault or nothing; withGprsFromOperator fills in the operator's access data;
// buildSmtpRecords turns the form into records, which buildRecordFile joins into the file image.
// Expected bytes are written out by hand, so a change of layout shows up as a failing row. The
// code page is shared by the whole process, so it is set again around every test.
Q_DECLARE_METATYPE(SmtpDialogKind)
Q_DECLARE_METATYPE(SmtpHeaderVariant)

namespace {
using K = SmtpDialogKind;

// Applies "field=value" edits as a user would make them in the dialog.
void edit(SmtpForm& form, const QStringList& changes) {
    // Changes are applied in order to the same form and fields not named keep their values, which
    // lets checkOrder build up a form step by step.
    for (const QString& change : changes) {
        // Text fields and whole numbers share one table of names and pointers into the form. A
        // field missing from it, such as the pictures per day, cannot be edited by name and has to
        // be set directly.
        const bool known = applyEdit({{"apn", &form.apn},
                                      {"account", &form.account},
                                      {"gprsPassword", &form.gprsPassword},
                                      {"server", &form.smtpServer},
                                      {"port", &form.smtpPort},
                                      {"sender", &form.senderEmail},
                                      {"password", &form.senderPassword},
                                      {"recipient", &form.recipientEmail},
                                      {"phone", &form.phoneNumber},
                                      {"remoteHour", &form.remoteHour},
                                      {"mode", &form.mode}},
                                     change);
        // Catches a misspelt field name, which would otherwise leave the form unchanged and let a
        // row pass for the wrong reason. A failure returns from edit only: the remaining changes
        // are skipped, the test is marked as failed and its caller runs on.
        QVERIFY2(known, qPrintable(change));
    }
}

// The smallest form that both dialogs accept. Mode stays Auto, so the empty APN is not tested, and
// remote control stays off, so no phone number is needed. Rows that want either check must switch
// it on themselves.
SmtpForm validForm() {
    SmtpForm form;
    form.smtpServer = QStringLiteral("smtp.example.com");
    form.smtpPort = QStringLiteral("25");
    form.senderEmail = QStringLiteral("camera@example.com");
    form.senderPassword = QStringLiteral("secret");
    form.recipientEmail = QStringLiteral("me@example.org");
    return form;
}

// The phone messages are the same in both dialogs; what differs is when they appear. With remote
// control off, only the full dialog objects to a short number.
const char* const kPhoneError = "Phone No. Error";
const char* const kPhoneErrorZh = "手机号码错误";
} // namespace

class TestSmtpForm : public QObject {
    Q_OBJECT

  private Q_SLOTS:

    // Each row breaks one rule of a correctly filled form; the two dialogs differ in their
    // recipient messages and in the short phone number check.
    void checks_data() {
        QTest::addColumn<K>("kind");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        const struct {
            const char* name;
            QStringList changes;
            const char* full;
            const char* fullZh;
            const char* compact;
            const char* compactZh;
        } rows[] = {
            {"correct", {}, "", "", "", ""},
            {"Manual, no APN",
             {"mode=1"},
             "GPRS APN",
             "请输入GPRS APN",
             "GPRS APN",
             "请输入GPRS APN"},
            {"Manual, one-character APN",
             {"mode=1", "apn=a"},
             "GPRS APN",
             "请输入GPRS APN",
             "GPRS APN",
             "请输入GPRS APN"},
            {"Manual, two-character APN", {"mode=1", "apn=ab"}, "", "", "", ""},
            {"Auto makes no APN test", {"apn="}, "", "", "", ""},
            {"server too short",
             {"server=s"},
             "Smtp Server",
             "请输入Smtp Server地址",
             "Smtp Server",
             "请输入Smtp Server地址"},
            {"port too short", {"port=2"}, "Port", "请设置端口", "Port", "请设置端口"},
            {"port not tested for digits", {"port=ab"}, "", "", "", ""},
            {"no sender",
             {"sender="},
             "Please Input Email",
             "请输入Email",
             "Please Input Email",
             "请输入Email"},
            {"sender without @",
             {"sender=camera.example.com"},
             "Email Error(@)",
             "Email 错误(@)",
             "Email Error(@)",
             "Email 错误(@)"},
            {"sender without .",
             {"sender=camera@example"},
             "Email Error(.)",
             "Email 错误(.)",
             "Email Error(.)",
             "Email 错误(.)"},
            {"sender with . only before @", {"sender=cam.era@example"}, "", "", "", ""},
            {"sender password too short",
             {"password=x"},
             "Sender Email Password",
             "请输入发送者邮箱密码",
             "Sender Email Password",
             "请输入发送者邮箱密码"},
            {"no recipient",
             {"recipient="},
             "Please Input Email01",
             "请输入邮箱地址01",
             "Please Input Email",
             "请输入Email"},
            {"one-character recipient",
             {"recipient=m"},
             "Please Input Email01",
             "请输入邮箱地址01",
             "Please Input Email",
             "请输入Email"},
            {"recipient without @",
             {"recipient=me.example.org"},
             "Email01 Error(@)",
             "邮箱地址01 错误(@)",
             "Email Error(@)",
             "Email 错误(@)"},
            {"recipient without .",
             {"recipient=me@example"},
             "Email01 Error(.)",
             "邮箱地址01 错误(.)",
             "Email Error(.)",
             "Email 错误(.)"},
            {"3-character phone, remote off", {"phone=123"}, kPhoneError, kPhoneErrorZh, "", ""},
            {"1-character phone, remote off", {"phone=1"}, kPhoneError, kPhoneErrorZh, "", ""},
            {"5-character phone, remote off", {"phone=12345"}, "", "", "", ""},
            {"remote at hour 0 without a phone",
             {"remoteHour=0"},
             kPhoneError,
             kPhoneErrorZh,
             kPhoneError,
             kPhoneErrorZh},
            {"remote with a 4-character phone",
             {"remoteHour=5", "phone=1234"},
             kPhoneError,
             kPhoneErrorZh,
             kPhoneError,
             kPhoneErrorZh},
            {"remote with a 5-character phone", {"remoteHour=24", "phone=12345"}, "", "", "", ""},
            {"phone not tested for its characters",
             {"remoteHour=5", "phone=abcde"},
             "",
             "",
             "",
             ""},
        };
        for (const auto& row : rows) {
            QTest::addRow("full: %s", row.name)
                << K::Full << row.changes << QString::fromUtf8(row.full)
                << QString::fromUtf8(row.fullZh);
            QTest::addRow("compact: %s", row.name)
                << K::Compact << row.changes << QString::fromUtf8(row.compact)
                << QString::fromUtf8(row.compactZh);
        }
    }
    void checks() {
        QFETCH(K, kind);
        QFETCH(QStringList, changes);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        SmtpForm form = validForm();
        edit(form, changes);
        const auto outcome = checkSmtpForm(smtpLayout(kind), form);
        if (english.isEmpty()) {
            QVERIFY2(!outcome, outcome ? qPrintable(outcome->english()) : "");
            return;
        }
        QVERIFY2(outcome, qPrintable(QStringLiteral("accepted, expected ") + english));
        QCOMPARE(outcome->english(), english);
        QCOMPARE(outcome->forLanguage(kLanguageChinese), chinese);
    }

    // Fixing one fault at a time brings up the next check: the checks run in this order.
    void checkOrder_data() {
        QTest::addColumn<K>("kind");
        QTest::addColumn<QStringList>("recipientMessages");
        QTest::newRow("full") << K::Full
                              << QStringList{"Please Input Email01", "Email01 Error(@)",
                                             "Email01 Error(.)"};
        QTest::newRow("compact") << K::Compact
                                 << QStringList{"Please Input Email", "Email Error(@)",
                                                "Email Error(.)"};
    }
    void checkOrder() {
        QFETCH(K, kind);
        QFETCH(QStringList, recipientMessages);
        // The steps add up: each one mends the fault reported before it and leaves the next in
        // place. For example, "sender=ab" is long enough to get past the missing sender message
        // but has no @, then "a@b" has the @ but no dot.
        const struct {
            QStringList changes;
            QString english;
        } steps[] = {
            {{}, "GPRS APN"},
            {{"apn=ap"}, "Smtp Server"},
            {{"server=s.x"}, "Port"},
            {{"port=25"}, "Please Input Email"},
            {{"sender=ab"}, "Email Error(@)"},
            {{"sender=a@b"}, "Email Error(.)"},
            {{"sender=a@b.c"}, "Sender Email Password"},
            {{"password=pw"}, recipientMessages[0]},
            {{"recipient=cd"}, recipientMessages[1]},
            {{"recipient=c@d"}, recipientMessages[2]},
            {{"recipient=c@d.e", "phone=123"}, kPhoneError},
            {{"phone=12345"}, QString()},
        };
        SmtpForm form;
        // Manual mode is needed for the APN check to take part at all, and an hour other than off
        // makes the compact dialog test the phone number too. With remote control off, "phone=123"
        // would pass there and the step list could not serve both dialogs.
        form.mode = 1;
        form.remoteHour = 5;
        for (const auto& step : steps) {
            edit(form, step.changes);
            const auto outcome = checkSmtpForm(smtpLayout(kind), form);
            // No fault is turned into a null string, which compares equal to the empty text of the
            // last step, so one comparison covers both outcomes.
            const QString actual = outcome ? outcome->english() : QString();
            QVERIFY2(actual == step.english,
                     qPrintable(QStringLiteral("after %1: \"%2\"")
                                    .arg(step.changes.join(QLatin1Char(' ')), actual)));
        }
    }

    // The dialog kind decides both the address limit and the header variant. The checks receive
    // the whole layout while buildSmtpRecords receives only the variant, so the pairing matters.
    void addressLimits() {
        QCOMPARE(smtpLayout(K::Full).addressLimit, 40);
        QCOMPARE(smtpLayout(K::Compact).addressLimit, 32);
        QCOMPARE(smtpLayout(K::Full).header, SmtpHeaderVariant::Full);
        QCOMPARE(smtpLayout(K::Compact).header, SmtpHeaderVariant::Compact);
    }

    // The full dialog's defaults: Auto, country 0, operator 0, no limit, English, "VGA",
    // remote control off.
    void fullDefaultsWorkedExample() {
        const QList<SetupRecord> records =
            buildSmtpRecords(SmtpHeaderVariant::Full, SmtpForm{}, 2, "IBM437");
        QByteArray expected = hex("ffffffffffdfef6eef");
        expected.append(41, '\xFF');
        expected.append(hex("00000000000100000d0a"));
        QCOMPARE(stored(records[0]).toHex(' '), expected.toHex(' '));
    }

    // The compact dialog in Manual mode, 15 pictures a day, English, remote control off.
    void compactManualWorkedExample() {
        SmtpForm form;
        form.mode = 1;
        form.picturesPerDay = 15;
        const QList<SetupRecord> records =
            buildSmtpRecords(SmtpHeaderVariant::Compact, form, 2, "IBM437");
        QByteArray expected = hex("fffff7efafdfefef6e");
        expected.append(41, '\xFF');
        expected.append(hex("00000000000000000d0a"));
        QCOMPARE(stored(records[0]).toHex(' '), expected.toHex(' '));
    }

    void settingsRecord_data() {
        QTest::addColumn<SmtpHeaderVariant>("variant");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("remoteHour");
        QTest::addColumn<QByteArray>("head"); // bytes 0..8
        QTest::addColumn<int>("byte55");
        const auto F = SmtpHeaderVariant::Full;
        const auto C = SmtpHeaderVariant::Compact;
        QTest::newRow("full, no limit") << F << 0 << 0 << 1 << 25 << hex("00032a000001011901") << 1;
        QTest::newRow("full, 7 a day, SMS, hour 0")
            << F << 0 << 7 << 2 << 0 << hex("00032a000701020001") << 1;
        QTest::newRow("full, 99 a day, Off, hour 24")
            << F << 0 << 99 << 0 << 24 << hex("00032a090901001801") << 1;
        QTest::newRow("full, Manual") << F << 1 << 0 << 1 << 25 << hex("000080000001011901") << 0;
        QTest::newRow("compact, no limit")
            << C << 0 << 0 << 1 << 25 << hex("00032a000001010119") << 1;
        QTest::newRow("compact, 7 a day, hour 0")
            << C << 0 << 7 << 2 << 0 << hex("00032a000701010100") << 1;
        QTest::newRow("compact, Manual, 99 a day")
            << C << 1 << 99 << 0 << 12 << hex("00008009090101010c") << 0;
    }
    void settingsRecord() {
        QFETCH(SmtpHeaderVariant, variant);
        QFETCH(int, mode);
        QFETCH(int, pictures);
        QFETCH(int, status);
        QFETCH(int, remoteHour);
        QFETCH(QByteArray, head);
        QFETCH(int, byte55);
        SmtpForm form;
        form.mode = mode;
        form.country = 42;
        form.operatorIndex = mode == 0 ? 3 : 0;
        form.picturesPerDay = pictures;
        form.smtpStatus = status;
        form.remoteHour = remoteHour;
        const SetupRecord record = buildSmtpRecords(variant, form, 1, "IBM437").first();
        QCOMPARE(bytesOf(record).left(9).toHex(' '), head.toHex(' '));
        QCOMPARE(bytesOf(record).mid(9, 46), QByteArray(46, '\0'));
        QCOMPARE(int(record[55]), byte55);
        QCOMPARE(bytesOf(record).mid(56), hex("00000d0a"));
    }

    void textRecordsInOrder() {
        SmtpForm form;
        QString* fields[] = {
            &form.apn,      &form.account,     &form.gprsPassword,   &form.smtpServer,
            &form.smtpPort, &form.senderEmail, &form.senderPassword, &form.phoneNumber};
        for (size_t i = 0; i < std::size(fields); ++i)
            *fields[i] = QStringLiteral("text %1").arg(i + 1);
        form.recipientEmail = QStringLiteral("last@example.org");
        const QList<SetupRecord> records =
            buildSmtpRecords(SmtpHeaderVariant::Full, form, 2, "IBM437");
        QCOMPARE(records.size(), 11);
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(recordText(records[i], "IBM437"), QStringLiteral("text %1").arg(i));
        QCOMPARE(recordText(records[10], "IBM437"), QStringLiteral("last@example.org"));
        QCOMPARE(int(records[10][57]), 16);
        for (const SetupRecord& record : records)
            QCOMPARE(bytesOf(record).mid(58), hex("0d0a"));
    }

    // Record 9 is the sender's user name: the bytes before the first "@", but never more bytes
    // than the address has characters.
    void senderUserName_data() {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("8 characters before @")
            << QByteArray("IBM437") << QStringLiteral("abcdefgh@example.com")
            << QByteArray("abcdefgh");
        QTest::newRow("first @ ends it")
            << QByteArray("IBM437") << QStringLiteral("ab@c@d.e") << QByteArray("ab");
        QTest::newRow("no @") << QByteArray("IBM437") << QStringLiteral("abcdef")
                              << QByteArray("abcdef");
        QTest::newRow("starting with @")
            << QByteArray("IBM437") << QStringLiteral("@x.com") << QByteArray();
        QTest::newRow("empty") << QByteArray("IBM437") << QString() << QByteArray();
        QTest::newRow("Chinese name")
            << QByteArray("GBK") << QStringLiteral("张三@x.cn") << QByteArray("\xD5\xC5\xC8\xFD");
        QTest::newRow("as many bytes as characters")
            << QByteArray("GBK") << QStringLiteral("中文中文") << QByteArray("\xD6\xD0\xCE\xC4");
    }
    void senderUserName() {
        QFETCH(QByteArray, codePage);
        QFETCH(QString, sender);
        QFETCH(QByteArray, name);
        SmtpForm form;
        form.senderEmail = sender;
        const QList<SetupRecord> records =
            buildSmtpRecords(SmtpHeaderVariant::Compact, form, 2, codePage);
        const QByteArray userName = bytesOf(records[9]);
        QCOMPARE(userName.left(name.size()), name);
        QCOMPARE(userName.mid(name.size(), 57 - name.size()), QByteArray(57 - name.size(), '\0'));
        QCOMPARE(int(userName[57]), int(name.size()));
        QCOMPARE(userName.mid(58), hex("0d0a"));
        QCOMPARE(int(records[6][57]), int(sender.size()));
        QCOMPARE(recordText(records[6], codePage), sender);
    }

    void autoModeTakesGprsFromTheDirectory() {
        SmtpForm form;
        form.country = 41;
        form.operatorIndex = 0;
        form.apn = QStringLiteral("typed");
        form = withDirectoryTexts<SmtpRecords>(form);
        const GprsOperatorEntry entry = gprsOperatorParams(41, 0);
        QVERIFY(!entry.apn.isEmpty());
        QCOMPARE(form.apn, entry.apn);
        QCOMPARE(form.account, entry.account);
        QCOMPARE(form.gprsPassword, entry.password);
    }

    // smtp.dat carries its own addend whatever the settings; the outer bytes of each record can
    // be read without undoing the scrambling.
    void writtenFile_data() {
        QTest::addColumn<SmtpHeaderVariant>("variant");
        QTest::addColumn<int>("mode");
        QTest::newRow("full, Auto") << SmtpHeaderVariant::Full << 0;
        QTest::newRow("compact, Manual") << SmtpHeaderVariant::Compact << 1;
    }
    void writtenFile() {
        QFETCH(SmtpHeaderVariant, variant);
        QFETCH(int, mode);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        SmtpForm form = validForm();
        form.mode = mode;
        QVERIFY(!writeRecordFile(
            folder.path(), QString::fromLatin1(kSmtpFileName),
            buildRecordFile(buildSmtpRecords(variant, form, 2, "IBM437"), kSmtpAddend)));
        QFile file(QDir(folder.path()).filePath(QStringLiteral("smtp.dat")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), 720);
        for (int i = 0; i < 12; ++i)
            QCOMPARE(bytes.mid(i * 60 + 58, 2), hex("0d0a"));
        QCOMPARE(int(bytes[55]), mode == 0 ? 1 : 0);
        QCOMPARE(int(bytes[6 * 60 + 57]), int(form.senderEmail.size()));
        const quint16 stored = quint16(uchar(bytes[716]) | (uchar(bytes[717]) << 8));
        QCOMPARE(quint16(stored - crc16Xmodem(bytes.first(660))), kSmtpAddend);
    }
};

// Starts the tests without a GUI application, so no display is needed. The moc include has to
// follow because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestSmtpForm)
#include "test_smtp_form.moc"
