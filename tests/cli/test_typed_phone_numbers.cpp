// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/cli_runner.h"
#include "fixtures/typed_phone_numbers.h"
#include "mms/setup_format.h"
#include "records/record_file.h"
#include "smtp/smtp_format.h"

// velltarn takes a phone number in the forms the window's phone field takes it in: blanks,
// dashes, dots and brackets are dropped from `phone` before its limit is counted, in --set as
// in a settings file, and the number is written whole or refused, never cut short, whichever
// phone type comes first.
class TestTypedPhoneNumbers : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void typedFormsWriteTheWindowsNumber_data();
    void typedFormsWriteTheWindowsNumber();
    void phoneTypeAfterTheNumber_data();
    void phoneTypeAfterTheNumber();
};

namespace {
constexpr int kC140MG = 4;
constexpr int kB381MG1080P = 17;
const QString kInternational = QStringLiteral("+49 151 2345 6789");

// The phone number of `command`'s file, as the camera reads it; empty when there is no file.
QString writtenPhone(const QString& command, const QByteArray& file) {
    const auto decoded = readStoredRecords(file, nullptr);
    if (!decoded)
        return {};
    const int record =
        command == QLatin1String("mms") ? int(SetupText::Phone) : int(SmtpText::Phone);
    return recordText(decoded->records.value(record), "IBM437");
}

QStringList withSets(QStringList arguments, const QStringList& settings) {
    for (const QString& setting : settings)
        arguments << QStringLiteral("--set") << setting;
    return arguments;
}
} // namespace

void TestTypedPhoneNumbers::typedFormsWriteTheWindowsNumber_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("kept");
    for (const TypedPhoneNumber& number : typedPhoneNumbers()) {
        QStringList settings{QStringLiteral("phone=") + number.typed};
        if (number.phoneType >= 0)
            settings << QStringLiteral("phone-type=%1")
                            .arg(QLatin1String(phoneTypeName(number.phoneType)));
        QTest::newRow(number.name)
            << QString::fromLatin1(number.command) << number.model << settings << number.kept;
    }
}

void TestTypedPhoneNumbers::typedFormsWriteTheWindowsNumber() {
    QFETCH(QString, command);
    QFETCH(int, model);
    QFETCH(QStringList, settings);
    QFETCH(QString, kept);
    const QString file =
        command == QLatin1String("mms") ? QStringLiteral("setup.dat") : QStringLiteral("smtp.dat");
    const QByteArray written =
        writtenByCommandLine(command, model, settings, file, minimalWriteSettings(command));
    QCOMPARE(writtenPhone(command, written), kept);
}

void TestTypedPhoneNumbers::phoneTypeAfterTheNumber_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("profile"); // a settings file read before the --set values
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("outcome"); // the number written, or the refusal on stderr

    // The window's own message: the phone row's check gives it to both.
    const QString tooLongForDomestic =
        QStringLiteral("velltarn: The max allowable number of digits phone 12!\n");
    QTest::newRow("domestic, the number, then international")
        << kC140MG << QString()
        << QStringList{"phone-type=domestic", "phone=" + kInternational, "phone-type=international"}
        << 0 << "+4915123456789";
    QTest::newRow("international, the number, then domestic")
        << kC140MG << QString()
        << QStringList{"phone-type=international", "phone=" + kInternational, "phone-type=domestic"}
        << 2 << tooLongForDomestic;
    QTest::newRow("a domestic profile's number, then international")
        << kC140MG << QStringLiteral(R"({"phone-type": "domestic", "phone": "+49 151 2345 6789"})")
        << QStringList{"phone-type=international"} << 0 << "+4915123456789";
    QTest::newRow("a domestic profile with an international number")
        << kC140MG << QStringLiteral(R"({"phone-type": "domestic", "phone": "+49 151 2345 6789"})")
        << QStringList() << 2 << tooLongForDomestic;
    QTest::newRow("thirteen digits with blanks, domestic")
        << kC140MG << QString() << QStringList{"phone=0151 2345 67890"} << 2 << tooLongForDomestic;
    // Where the first field takes an e-mail address as well, what is typed stays as it is, and
    // Generate refuses a number with blanks, as the window's Generate does.
    QTest::newRow("B381MG-1080P: blanks stay")
        << kB381MG1080P << QString() << QStringList{"phone=0151 2345 6789"} << 1
        << "Please re-check the phone number or email address is entered correctly\n";
}

void TestTypedPhoneNumbers::phoneTypeAfterTheNumber() {
    QFETCH(int, model);
    QFETCH(QString, profile);
    QFETCH(QStringList, settings);
    QFETCH(int, exitCode);
    QFETCH(QString, outcome);
    const CliWorkspace workspace;
    QStringList arguments{QStringLiteral("mms"),  QStringLiteral("--model"),
                          QString::number(model), QStringLiteral("--out"),
                          workspace.card(),       QStringLiteral("--config"),
                          workspace.config()};
    if (!profile.isEmpty()) {
        workspace.writeFile(QStringLiteral("settings.json"), profile.toUtf8());
        arguments << QStringLiteral("--settings")
                  << workspace.path(QStringLiteral("settings.json"));
    }
    const CliResult result = workspace.run(withSets(arguments, settings));
    QCOMPARE(result.exitCode, exitCode);
    const QByteArray written = workspace.readFile(QStringLiteral("card/setup.dat"));
    if (exitCode == 0) {
        QCOMPARE(writtenPhone(QStringLiteral("mms"), written), outcome);
    } else {
        QCOMPARE(result.err, outcome);
        QCOMPARE(written, QByteArray());
    }
}

QTEST_GUILESS_MAIN(TestTypedPhoneNumbers)
#include "test_typed_phone_numbers.moc"
