// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/cli_runner.h"

// A Generate check that refuses the values ends the run with exit code 1 and the dialog's own
// English message on stderr, and nothing else, so that a script can match it.
class TestCheckMessages : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void refusal_data();
    void refusal();
};

// Each row names a command, a model, the values to set and the exact message expected. Where
// several values are missing or wrong, the row also fixes which check speaks first.
void TestCheckMessages::refusal_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("message");

    // The gateway is left out on purpose: one row below uses the list as it is, another adds a
    // malformed gateway.
    const QStringList manualNetwork{QStringLiteral("mode=manual"),
                                    QStringLiteral("url=http://m.example"),
                                    QStringLiteral("apn=mms"), QStringLiteral("port=80"),
                                    QStringLiteral("email=cam@example.org")};
    // The recipient must stay last, because mid(0, 4) below drops it to get a complete set without
    // a recipient.
    const QStringList smtpBase{QStringLiteral("server=smtp.example.org"), QStringLiteral("port=25"),
                               QStringLiteral("sender=cam@example.org"),
                               QStringLiteral("sender-password=pw1234"),
                               QStringLiteral("recipient=me@example.org")};
    const QString mms = QStringLiteral("mms");
    const QString smtp = QStringLiteral("smtp");

    QTest::newRow("mms: no phone and no e-mail")
        << mms << 3 << QStringList() << "Phone & Email Error(0)";
    QTest::newRow("mms: short phone")
        << mms << 3 << QStringList{QStringLiteral("phone=1234")} << "Phone No. Error(01)";
    // The number in the message is the recipient's place, with the phone as 01. The five digits of
    // recipient2 pass, so the "12" of recipient3 is reported as 03.
    QTest::newRow("mms: short third recipient")
        << mms << 8
        << QStringList{QStringLiteral("phone=012345678"), QStringLiteral("recipient2=55555"),
                       QStringLiteral("recipient3=12")}
        << "Phone No. Error(03)";
    // Nine characters, as many as in the accepted 012345678, so the letter alone causes the
    // refusal.
    QTest::newRow("mms: phone with a letter")
        << mms << 3 << QStringList{QStringLiteral("phone=01234x678")}
        << "Only numbers(+) are allowed phone number";
    QTest::newRow("mms: recipient neither phone nor e-mail")
        << mms << 3
        << QStringList{QStringLiteral("phone=012345678"), QStringLiteral("recipient2=call me")}
        << "Please re-check the phone number or email address is entered correctly";
    // With status=sms the message speaks of a phone number only; the row above expects the e-mail
    // address to be named as well.
    QTest::newRow("mms sms: recipient with a letter")
        << mms << 4
        << QStringList{QStringLiteral("status=sms"), QStringLiteral("phone=012345678"),
                       QStringLiteral("recipient2=5555a")}
        << "Please re-check the phone number is entered correctly";
    // This address has a dot but no @, and the next one an @ but no dot, so each breaks a single
    // rule.
    QTest::newRow("mms: e-mail without @")
        << mms << 3 << QStringList{QStringLiteral("email=cam.example.org")} << "Email Error(@)";
    QTest::newRow("mms: e-mail without a dot")
        << mms << 3 << QStringList{QStringLiteral("email=cam@example")} << "Email Error(.)";
    QTest::newRow("mms manual: no gateway") << mms << 3 << manualNetwork << "GateWay Error(0)";
    QTest::newRow("mms manual: gateway without a dot")
        << mms << 13 << manualNetwork + QStringList{QStringLiteral("gateway=10")}
        << "GateWay Error(.)";
    // The e-mail address alone would do, but setting remote-hour makes the phone necessary. An
    // empty phone then gets the same message as one that is too short.
    QTest::newRow("mms: remote control without a phone")
        << mms << 3
        << QStringList{QStringLiteral("email=cam@example.org"), QStringLiteral("remote-hour=5")}
        << "Phone No. Error(01)";

    QTest::newRow("smtp: no server") << smtp << 4 << QStringList() << "Smtp Server";
    // The server is missing here as well, yet the APN is reported, so in manual mode its check
    // comes first. A single character is not enough for an APN.
    QTest::newRow("smtp manual: no APN")
        << smtp << 4 << QStringList{QStringLiteral("mode=manual"), QStringLiteral("apn=x")}
        << "GPRS APN";
    QTest::newRow("smtp: sender without @")
        << smtp << 4
        << QStringList{QStringLiteral("server=smtp.example.org"), QStringLiteral("port=25"),
                       QStringLiteral("sender=cam.example.org")}
        << "Email Error(@)";
    // Model 4 numbers the recipient in its message and model 3 does not, hence "Email01" here and
    // "Email" in the next row.
    QTest::newRow("smtp full: no recipient")
        << smtp << 4 << smtpBase.mid(0, 4) << "Please Input Email01";
    QTest::newRow("smtp compact: no recipient")
        << smtp << 3 << smtpBase.mid(0, 4) << "Please Input Email";
    QTest::newRow("smtp full: short phone")
        << smtp << 4 << smtpBase + QStringList{QStringLiteral("phone=123")} << "Phone No. Error";
    QTest::newRow("smtp compact: remote control without a phone")
        << smtp << 3 << smtpBase + QStringList{QStringLiteral("remote-hour=6")}
        << "Phone No. Error";
}

void TestCheckMessages::refusal() {
    QFETCH(QString, command);
    QFETCH(int, model);
    QFETCH(QStringList, settings);
    QFETCH(QString, message);

    CliWorkspace workspace;
    QStringList arguments{command,
                          QStringLiteral("--model"),
                          QString::number(model),
                          QStringLiteral("--out"),
                          workspace.card(),
                          QStringLiteral("--config"),
                          workspace.config()};
    for (const QString& setting : settings)
        arguments << QStringLiteral("--set") << setting;

    const CliResult result = workspace.run(arguments);

    QCOMPARE(result.exitCode, 1);
    // The whole of stderr is compared, so an extra warning or a second line break fails the test.
    QCOMPARE(result.err, message + QLatin1Char('\n'));
    QCOMPARE(result.out, QString());
    // The values must be refused before any file is created on the card.
    QVERIFY(QDir(workspace.card()).isEmpty());
}

QTEST_GUILESS_MAIN(TestCheckMessages)
#include "test_check_messages.moc"
