// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/cli_runner.h"

#include <QJsonArray>

// Every file the command line writes reads back through `velltarn inspect` to the values that
// went in, for every model and each of its modules. The settings move every control away from
// its opening value, so a value lost on the way cannot hide behind a default.
class TestRoundTrip : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void everyModel_data();
    void everyModel();
    void autoModeWritesTheDirectoryValues_data();
    void autoModeWritesTheDirectoryValues();
};

namespace {
// Passed with "--clock" so that the run does not depend on the time of day, with parts that all
// differ so that swapped ones would show.
const QString kClock = QStringLiteral("2024-06-30T23:59:58");
constexpr int kLanguage = 5;
constexpr int kTvMode = 3;

// Splits at spaces, so a value with a space in it cannot be written this way. Skipping empty parts
// makes "" an empty list; otherwise the models without extras would pass an empty setting to
// "--set".
QStringList split(const char* settings) {
    return QString::fromUtf8(settings).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The settings shared by all models, then the two sizes, whose choices depend on the model, then
// the extras for controls that only some models have.
QStringList cameraSettings(const char* image, const char* video, const char* extras) {
    return split("mode=Camera+Video pictures=3 video-length=37 time-stamp=Off interval=45 "
                 "interval-unit=Second sensor-level=Low time-lapse=On time-lapse-period=01:02:03 "
                 "timer1=On timer1-start=06:30 timer1-stop=18:45 timer2=On timer2-start=07:15 "
                 "timer2-stop=19:20 serial-number=On serial=A1Z9 date-format=DDMMYY") +
           QStringList{QStringLiteral("image-size=%1").arg(QLatin1String(image)),
                       QStringLiteral("video-size=%1").arg(QLatin1String(video))} +
           split(extras);
}

// Manual mode, so every network value is typed and comes back as typed.
QStringList mmsSettings(const char* status, const char* phoneType) {
    // A null status means that the row has no MMS module. The empty list makes everyModel skip
    // setup.dat.
    if (!status)
        return {};
    QStringList settings = split(
        "mode=Manual apn-type=CSD url=http://mms.example.net/m apn=mms.example gateway=10.1.2.3 "
        "port=8080 account=hunter password=s3cret! phone=01234567890 email=cam@example.org "
        "recipient2=98765 recipient3=24680 pictures-per-day=42 remote-hour=7");
    settings << QStringLiteral("status=%1").arg(QLatin1String(status));
    // Null leaves the phone type unset, as for model 17, and then it is not compared either.
    if (phoneType)
        settings << QStringLiteral("phone-type=%1").arg(QLatin1String(phoneType));
    return settings;
}

// The module has a flag of its own because a null status does not mean there is none: models 3, 5,
// 6 and 9 write an smtp.dat without setting a status.
QStringList smtpSettings(bool hasModule, const char* status) {
    if (!hasModule)
        return {};
    // No mode is set here. everyModel expects it to read back as Auto, with the network values
    // coming from the country and operator.
    QStringList settings =
        split("country=Italy operator=WIND server=smtp.example.org port=587 "
              "sender=camera.one@example.org sender-password=pa55word recipient=me@example.net "
              "phone=+4915112345678 pictures-per-day=17 remote-hour=23");
    if (status)
        settings << QStringLiteral("status=%1").arg(QLatin1String(status));
    return settings;
}

QStringList withSets(QStringList arguments, const QStringList& settings) {
    for (const QString& setting : settings)
        arguments << QStringLiteral("--set") << setting;
    return arguments;
}

// Writes one file with `settings` and reads it back; returns the inspected file.
QJsonObject writeAndInspect(const CliWorkspace& workspace, const QString& command, int model,
                            const QStringList& settings, const QString& fileName) {
    QStringList arguments{command,
                          QStringLiteral("--model"),
                          QString::number(model),
                          QStringLiteral("--out"),
                          workspace.card(),
                          QStringLiteral("--language"),
                          QString::number(kLanguage)};
    // Only menu and mms are given a TV mode, and only menu a clock, so everyModel checks each
    // value just in the files that received it.
    if (command != QLatin1String("smtp"))
        arguments << QStringLiteral("--tv-mode") << QString::number(kTvMode);
    if (command == QLatin1String("menu"))
        arguments << QStringLiteral("--clock") << kClock;
    // Failures are logged and not checked here, since a function that returns an object cannot use
    // QVERIFY. The caller finds out when the returned object is not "valid".
    const CliResult written = workspace.run(withSets(arguments, settings));
    if (written.exitCode != 0)
        qWarning() << command << model << written.err;
    // The model is needed for reading too, because sizes are stored as positions in a list that
    // differs by model: "5MP" is 1 for model 5 but 0 for model 12. Secrets are shown because the
    // passwords are compared as well.
    const CliResult inspected =
        workspace.run({QStringLiteral("inspect"), QDir(workspace.card()).filePath(fileName),
                       QStringLiteral("--model"), QString::number(model), QStringLiteral("--json"),
                       QStringLiteral("--show-secrets")});
    if (inspected.exitCode != 0)
        qWarning() << inspected.out;
    return inspectObject(inspected);
}

// A failed QVERIFY2 leaves only this function, not the test that called it. Callers therefore have
// to look at QTest::currentTestFailed() afterwards and return themselves.
void compareFields(const QJsonObject& file, const QStringList& settings) {
    QVERIFY2(file.value(QStringLiteral("valid")).toBool(),
             qPrintable(file.value(QStringLiteral("problem")).toString()));
    for (const QString& setting : settings) {
        const QString key = setting.section(QLatin1Char('='), 0, 0);
        const QString value = setting.section(QLatin1Char('='), 1);
        // Case is ignored, so a setting may be typed in another case than the one inspect prints.
        QVERIFY2(inspectedValue(file, key).compare(value, Qt::CaseInsensitive) == 0,
                 qPrintable(QStringLiteral("%1: wrote %2, read %3")
                                .arg(key, value, inspectedValue(file, key))));
    }
}

// Returns the number stored for a field, not its printed name. A missing field, or one whose value
// is not a number, gives -1, which matches no expected position because those start at 0.
int fieldValue(const QJsonObject& file, const QString& key) {
    return file.value(QStringLiteral("fields"))
        .toObject()
        .value(key)
        .toObject()
        .value(QStringLiteral("value"))
        .toInt(-1);
}
} // namespace

void TestRoundTrip::everyModel_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("camera");
    QTest::addColumn<int>("imageIndex"); // position the chosen image size has in the model's list
    QTest::addColumn<int>("videoIndex");
    QTest::addColumn<QStringList>("mms");
    QTest::addColumn<QStringList>("smtp");

    // Makes one row from the short form below. The status strings and the smtp flag decide which
    // lists stay empty, and so which files the test writes for that model.
    const auto row = [](int model, const char* image, int imageIndex, const char* video,
                        int videoIndex, const char* extras, const char* mmsStatus,
                        const char* phoneType, bool smtp, const char* smtpStatus) {
        QTest::addRow("model %d", model)
            << model << cameraSettings(image, video, extras) << imageIndex << videoIndex
            << mmsSettings(mmsStatus, phoneType) << smtpSettings(smtp, smtpStatus);
    };
    // Extras shared by several rows; models with other controls spell theirs out.
    const char* c140 = "side-pir=Off sd-cycle=On beep=Off";
    const char* b450 = "side-pir=Off sd-cycle=On longitude=W123:45:06 latitude=N45:06:07";
    row(1, "1.3MP", 2, "320x240", 1, "side-pir=Off", "QVGA", "International", false, nullptr);
    row(2, "2MP", 2, "640x480", 2, c140, "VGA", "Domestic", false, nullptr);
    row(3, "1.3MP", 2, "320x240", 1, "side-pir=Off", "QVGA", "Domestic", true, nullptr);
    row(4, "2MP", 2, "1440x1080", 0, c140, "SMS", "International", true, "SMS");
    row(5, "5MP", 1, "320x240", 2, "side-pir=Off", "SMS", "Domestic", true, nullptr);
    row(6, "1.3MP", 2, "320x240", 2, "", "SMS", "International", true, nullptr);
    row(7, "5MP", 1, "640x480", 2, c140, "VGA", "Domestic", true, "Off");
    row(8, "2MP", 2, "640x480", 2, "sd-cycle=On beep=Off", "SMS", "Domestic", true, "VGA");
    row(9, "5MP", 1, "640x480", 1, "", "QVGA", "International", true, nullptr);
    // Extras must differ from the values the model starts with, or a lost one would go unnoticed.
    // Check that before copying them to another row: side-pir is On here but Off in most others.
    row(10, "2MP", 2, "640x480", 2, "side-pir=On sd-cycle=On beep=Off", "SMS", "Domestic", true,
        "SMS");
    row(11, "12MP", 1, "320x240", 3, b450, nullptr, nullptr, false, nullptr);
    row(12, "5MP", 0, "640x480", 2, b450, nullptr, nullptr, false, nullptr);
    row(13, "1.3MP", 2, "320x240", 3, b450, "VGA", "International", true, "SMS");
    // Like models 11 and 12, this one has neither module, so only its menu.dat is tested.
    row(14, "1.3MP", 2, "320x240", 1, "wireless-password=4821 wireless-password-switch=On", nullptr,
        nullptr, false, nullptr);
    row(15, "1.3MP", 2, "1920x1080", 0, "side-pir=Off sd-cycle=On", "SMS", "Domestic", true, "Off");
    row(16, "5MP", 0, "320x240", 3, "side-pir=Off sd-cycle=On", "VGA", "International", true,
        "VGA");
    // East and south here, while the shared coordinates are west and north, so both signs of each
    // are covered.
    row(17, "1.3MP", 2, "320x240", 3,
        "side-pir=On sd-cycle=On longitude=E12:34:56 latitude=S45:06:07", "SMS", nullptr, true,
        "SMS");
    row(18, "5MP", 1, "1440x1080", 0, c140, "SMS", "International", false, nullptr);
    row(19, "2MP", 2, "640x480", 2, c140, "VGA", "Domestic", true, "VGA");
}

void TestRoundTrip::everyModel() {
    QFETCH(int, model);
    QFETCH(QStringList, camera);
    QFETCH(int, imageIndex);
    QFETCH(int, videoIndex);
    QFETCH(QStringList, mms);
    QFETCH(QStringList, smtp);
    CliWorkspace workspace;

    const QJsonObject menu = writeAndInspect(workspace, QStringLiteral("menu"), model, camera,
                                             QStringLiteral("menu.dat"));
    // The clock went in through its own option and not as a setting, so it is added for the
    // comparison.
    compareFields(menu, camera + QStringList{QStringLiteral("clock=") + kClock});
    if (QTest::currentTestFailed())
        return;
    // compareFields has checked the names; this checks the stored positions. If writing and
    // reading used the same wrong list, the name would still come back right and only the number
    // would show it.
    QCOMPARE(fieldValue(menu, QStringLiteral("image-size")), imageIndex);
    QCOMPARE(fieldValue(menu, QStringLiteral("video-size")), videoIndex);
    QCOMPARE(fieldValue(menu, QStringLiteral("language")), kLanguage);
    QCOMPARE(fieldValue(menu, QStringLiteral("tv-mode")), kTvMode);

    if (!mms.isEmpty()) {
        const QJsonObject setup = writeAndInspect(workspace, QStringLiteral("mms"), model, mms,
                                                  QStringLiteral("setup.dat"));
        compareFields(setup, mms);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(fieldValue(setup, QStringLiteral("language")), kLanguage);
        QCOMPARE(fieldValue(setup, QStringLiteral("tv-mode")), kTvMode);
    }
    if (!smtp.isEmpty()) {
        const QJsonObject smtpFile = writeAndInspect(workspace, QStringLiteral("smtp"), model, smtp,
                                                     QStringLiteral("smtp.dat"));
        compareFields(smtpFile, smtp + QStringList{QStringLiteral("mode=Auto"),
                                                   QStringLiteral("sender-name=camera.one")});
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(fieldValue(smtpFile, QStringLiteral("language")), kLanguage);
    }
}

void TestRoundTrip::autoModeWritesTheDirectoryValues_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("directory"); // operators --mms or --gprs
    QTest::addColumn<int>("countryIndex");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QStringList>("directoryKeys");
    QTest::addColumn<QStringList>("settings");

    // The fields that automatic mode fills in from the directory. They are not among the settings,
    // so whatever the file holds for them was put there by the tool.
    const QStringList mmsKeys{QStringLiteral("url"),     QStringLiteral("apn"),
                              QStringLiteral("gateway"), QStringLiteral("port"),
                              QStringLiteral("account"), QStringLiteral("password")};
    const QStringList gprsKeys{QStringLiteral("apn"), QStringLiteral("account"),
                               QStringLiteral("gprs-password")};
    const QStringList mmsBase{QStringLiteral("email=cam@example.org")};
    const QStringList smtpBase{QStringLiteral("server=smtp.example.org"), QStringLiteral("port=25"),
                               QStringLiteral("sender=cam@example.org"),
                               QStringLiteral("sender-password=pw1234"),
                               QStringLiteral("recipient=me@example.org")};
    // Israel stands at 42 in the MMS list and at 41 in the e-mail list, which has no Cayman
    // Islands.
    QTest::newRow("mms by names") << "mms" << 3 << "--mms" << 2 << "Deutschland"
                                  << "T-Mobile" << mmsKeys << mmsBase;
    // Country and operator may also be given as positions; the other rows give names, one of them
    // in lower case.
    QTest::newRow("mms by index") << "mms" << 4 << "--mms" << 42 << "42"
                                  << "0" << mmsKeys << mmsBase;
    QTest::newRow("smtp by names") << "smtp" << 4 << "--gprs" << 3 << "united kingdom"
                                   << "Tesco Mobile" << gprsKeys << smtpBase;
    QTest::newRow("smtp Israel") << "smtp" << 5 << "--gprs" << 41 << "Israel"
                                 << "Golan Telecom" << gprsKeys << smtpBase;
}

void TestRoundTrip::autoModeWritesTheDirectoryValues() {
    QFETCH(QString, command);
    QFETCH(int, model);
    QFETCH(QString, directory);
    QFETCH(int, countryIndex);
    QFETCH(QString, country);
    QFETCH(QString, op);
    QFETCH(QStringList, directoryKeys);
    QFETCH(QStringList, settings);
    CliWorkspace workspace;

    const QString fileName =
        command == QLatin1String("mms") ? QStringLiteral("setup.dat") : QStringLiteral("smtp.dat");
    const QJsonObject file =
        writeAndInspect(workspace, command, model,
                        settings + QStringList{QStringLiteral("country=") + country,
                                               QStringLiteral("operator=") + op},
                        fileName);
    // Checked first, so that a failed write is reported as such and not as a wrong country.
    QVERIFY(file.value(QStringLiteral("valid")).toBool());
    QCOMPARE(fieldValue(file, QStringLiteral("country")), countryIndex);

    // The same tool lists its directory, so no operator data has to be repeated in the test.
    // Secrets are shown because the listed passwords are compared with those in the file.
    const CliResult listing = workspace.run(
        {QStringLiteral("operators"), directory, QStringLiteral("--language"), QStringLiteral("2"),
         QStringLiteral("--json"), QStringLiteral("--show-secrets")});
    // The listing is an array in directory order, so the position stored in the file finds the
    // entry directly. A position out of range would give an empty object.
    const QJsonObject listedCountry =
        QJsonDocument::fromJson(listing.out.toUtf8()).array().at(countryIndex).toObject();
    // The operator's position is taken from the file, which serves rows that name the operator and
    // the one that gives "0" alike.
    const QJsonObject listedOperator = listedCountry.value(QStringLiteral("operators"))
                                           .toArray()
                                           .at(fieldValue(file, QStringLiteral("operator")))
                                           .toObject();
    // Comparing the name first shows that the right entry was found, before its values are used as
    // the expected ones.
    QCOMPARE(inspectedValue(file, QStringLiteral("operator")),
             listedOperator.value(QStringLiteral("name")).toString());
    for (const QString& key : directoryKeys) {
        // The listing calls the password "password" in both directories, while smtp.dat has it as
        // "gprs-password", apart from the sender's password.
        const QString listedKey =
            key == QLatin1String("gprs-password") ? QStringLiteral("password") : key;
        QCOMPARE(inspectedValue(file, key), listedOperator.value(listedKey).toString());
    }
}

QTEST_GUILESS_MAIN(TestRoundTrip)
#include "test_round_trip.moc"
