// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/cli_runner.h"

#include <QJsonArray>

// `models --json` and `operators --json`: what scripts read to learn the models and networks;
// and each command's own help.
class TestListings : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void models_data();
    void models();
    void operators_data();
    void operators();
    void operatorNamesInTheLanguage_data();
    void operatorNamesInTheLanguage();
    void operatorPasswordsMasked();
    void operatorsNeedOneDirectory();
    void commandHelp_data();
    void commandHelp();
};

namespace {
// Runs a listing command and returns its JSON array. A failed run is just logged, and output that
// is no JSON array becomes an empty one, so callers notice a failure through their checks on size
// or content.
QJsonArray runJson(const CliWorkspace& workspace, const QStringList& arguments) {
    const CliResult result = workspace.run(arguments);
    if (result.exitCode != 0)
        qWarning() << result.err;
    return QJsonDocument::fromJson(result.out.toUtf8()).array();
}

QJsonArray modelsJson(const CliWorkspace& workspace) {
    return runJson(workspace, {QStringLiteral("models"), QStringLiteral("--json")});
}

// Lists one operator directory, --mms or --gprs, in the given language number. Passwords come
// masked unless showSecrets is set, which lets operatorPasswordsMasked() fetch the same listing
// both ways.
QJsonArray directoryJson(const CliWorkspace& workspace, const QString& directory,
                         const QString& language, bool showSecrets = false) {
    QStringList arguments{QStringLiteral("operators"), directory, QStringLiteral("--language"),
                          language, QStringLiteral("--json")};
    if (showSecrets)
        arguments << QStringLiteral("--show-secrets");
    return runJson(workspace, arguments);
}
} // namespace

void TestListings::models_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QJsonValue>("mms");
    QTest::addColumn<QJsonValue>("smtp");
    QTest::addColumn<QStringList>("imageSizes");

    // Stands for a model without that kind of settings. The listing must hold an explicit null: a
    // key left out reads as Undefined, which does not equal Null, so the comparison would fail.
    const QJsonValue none(QJsonValue::Null);
    QTest::newRow("B140M") << 1 << "Vel B140M"
                           << "standard" << QJsonValue("standard") << none
                           << QStringList{"5MP", "12MP", "1.3MP"};
    // The order of the sizes is part of the expectation: this model starts with 12MP, B140M above
    // with 5MP.
    QTest::newRow("C140M") << 2 << "Vel C140M"
                           << "C140" << QJsonValue("extended") << none
                           << QStringList{"12MP", "5MP", "2MP"};
    QTest::newRow("B270MG") << 5 << "Vel B270MG"
                            << "standard" << QJsonValue("standard") << QJsonValue("compact")
                            << QStringList{"12MP", "5MP", "1.3MP"};
    QTest::newRow("C270MG") << 7 << "Vel C270MG"
                            << "C140" << QJsonValue("extended") << QJsonValue("full")
                            << QStringList{"12MP", "5MP", "2MP"};
    // Neither MMS nor SMTP: both keys are expected as null, while B450MG, with the same camera
    // dialog, has both.
    QTest::newRow("B450A") << 11 << "Vel B450A"
                           << "B450" << none << none << QStringList{"5MP", "12MP", "14MP"};
    QTest::newRow("B450MG") << 13 << "Vel B450MG"
                            << "B450" << QJsonValue("extended") << QJsonValue("full")
                            << QStringList{"5MP", "12MP", "1.3MP", "14MP"};
    QTest::newRow("A270") << 14 << "Vel A270"
                          << "A270" << none << none << QStringList{"3MP", "5MP", "1.3MP"};
    QTest::newRow("B381MG-1080P") << 17 << "Vel B381MG-1080P"
                                  << "B450" << QJsonValue("extended") << QJsonValue("full")
                                  << QStringList{"5MP", "12MP", "1.3MP"};
    QTest::newRow("C140M PLUS") << 18 << "Vel C140M PLUS"
                                << "C140" << QJsonValue("extended") << none
                                << QStringList{"12MP", "5MP", "2MP"};
}

void TestListings::models() {
    QFETCH(int, model);
    QFETCH(QString, name);
    QFETCH(QString, camera);
    QFETCH(QJsonValue, mms);
    QFETCH(QJsonValue, smtp);
    QFETCH(QStringList, imageSizes);
    CliWorkspace workspace;

    const QJsonArray models = modelsJson(workspace);

    // Pins the number of models, so adding or removing one has to be followed here.
    QCOMPARE(models.size(), 19);
    // Model numbers start at 1 and array positions at 0, so model 14 is read from position 13. The
    // next check confirms that the entry there really carries that number.
    const QJsonObject entry = models.at(model - 1).toObject();
    QCOMPARE(entry.value(QStringLiteral("number")).toInt(), model);
    QCOMPARE(entry.value(QStringLiteral("name")).toString(), name);
    QCOMPARE(entry.value(QStringLiteral("camera")).toString(), camera);
    QCOMPARE(entry.value(QStringLiteral("mms")), mms);
    QCOMPARE(entry.value(QStringLiteral("smtp")), smtp);
    // Both sides are turned into lists of QVariant so that they can be compared, which checks the
    // order of the sizes along with their names.
    QCOMPARE(entry.value(QStringLiteral("image-sizes")).toArray().toVariantList(),
             QVariant(imageSizes).toList());
}

void TestListings::operators_data() {
    QTest::addColumn<QString>("directory");
    QTest::addColumn<int>("countries");
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("countryName");
    QTest::addColumn<QStringList>("operatorNames");
    QTest::addColumn<QStringList>("fields");

    // The two directories differ in their fields: an MMS operator also has a url, a gateway and a
    // port, which the GPRS one must not list.
    const QStringList mmsFields{"index",   "name", "url",     "apn",
                                "gateway", "port", "account", "password"};
    const QStringList gprsFields{"index", "name", "apn", "account", "password"};
    // The country column is a position counted from 0, so 3 is the fourth country of the 44 in
    // this directory.
    QTest::newRow("mms United Kingdom")
        << "--mms" << 44 << 3 << "United Kingdom"
        << QStringList{"Vodafone",        "O2",        "O2 Payandgo", "Orange", "3", "Virgin",
                       "Vodafone Prepay", "BT Mobile", "ASDA Mobile"}
        << mmsFields;
    QTest::newRow("gprs United Kingdom")
        << "--gprs" << 43 << 3 << "United Kingdom"
        << QStringList{"Vodafone", "O2",     "T-Mobile",     "Orange",
                       "3",        "Virgin", "Tesco Mobile", "ASDA Mobile"}
        << gprsFields;
    QTest::newRow("mms Cayman Islands")
        << "--mms" << 44 << 41 << "Cayman Islands" << QStringList{"Digicel"} << mmsFields;
    // The same position means different countries in the two directories: 41 is the Cayman Islands
    // with --mms and Israel with --gprs. An index taken from one listing must not be used with the
    // other.
    QTest::newRow("gprs Israel takes the place of the Cayman Islands")
        << "--gprs" << 43 << 41 << "Israel" << QStringList{"Golan Telecom"} << gprsFields;
    // 42 is the last position of the 43 countries, so this row checks the end of the list.
    QTest::newRow("gprs last country")
        << "--gprs" << 43 << 42 << "Bosnia and Herzegovina"
        << QStringList{"BH TELECOM", "M TEL", "ERONET"} << gprsFields;
}

void TestListings::operators() {
    QFETCH(QString, directory);
    QFETCH(int, countries);
    QFETCH(int, country);
    QFETCH(QString, countryName);
    QFETCH(QStringList, operatorNames);
    QFETCH(QStringList, fields);
    CliWorkspace workspace;

    const QJsonArray listing = directoryJson(workspace, directory, QStringLiteral("2"));

    QCOMPARE(listing.size(), countries);
    // The index printed for a country has to equal its place in the array, with no gaps or
    // repeats; operators are held to the same rule below.
    for (int index = 0; index < listing.size(); ++index)
        QCOMPARE(listing.at(index).toObject().value(QStringLiteral("index")).toInt(), index);
    const QJsonObject entry = listing.at(country).toObject();
    QCOMPARE(entry.value(QStringLiteral("name")).toString(), countryName);
    const QJsonArray operators = entry.value(QStringLiteral("operators")).toArray();
    QStringList names;
    for (int op = 0; op < operators.size(); ++op) {
        const QJsonObject item = operators.at(op).toObject();
        QCOMPARE(item.value(QStringLiteral("index")).toInt(), op);
        QStringList keys = item.keys();
        QStringList expectedKeys = fields;
        // Both lists are sorted because the order of keys in a JSON object carries no meaning.
        // Comparing them whole catches an extra field as well as a missing one.
        keys.sort();
        expectedKeys.sort();
        QCOMPARE(keys, expectedKeys);
        names << item.value(QStringLiteral("name")).toString();
    }
    // The names are compared in order, so an operator that moves to another index fails even if no
    // name changes.
    QCOMPARE(names, operatorNames);
}

void TestListings::operatorNamesInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("china");
    QTest::addColumn<QString>("firstOperator");
    QTest::newRow("Chinese") << "1" << QStringLiteral("中国") << QStringLiteral("中国移动");
    QTest::newRow("English") << "2"
                             << "China"
                             << "China Mobile";
    // Country and operator names are translated separately: Polish has its own word for the
    // country but keeps the operator name used in English, while Chinese changes both.
    QTest::newRow("Polish") << "12"
                            << "Chiny"
                            << "China Mobile";
}

void TestListings::operatorNamesInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, china);
    QFETCH(QString, firstOperator);
    CliWorkspace workspace;

    // China is the first country of the MMS directory, so position 0 is enough to see the language
    // take effect.
    const QJsonObject first =
        directoryJson(workspace, QStringLiteral("--mms"), language).at(0).toObject();

    QCOMPARE(first.value(QStringLiteral("name")).toString(), china);
    QCOMPARE(first.value(QStringLiteral("operators"))
                 .toArray()
                 .at(0)
                 .toObject()
                 .value(QStringLiteral("name"))
                 .toString(),
             firstOperator);
}

// Fetches each directory twice, masked and with --show-secrets, and walks both listings in step,
// pairing operators by position. The counters then show that the mask covers real passwords and
// that showing them reveals every one.
void TestListings::operatorPasswordsMasked() {
    CliWorkspace workspace;
    for (const QString& directory : {QStringLiteral("--mms"), QStringLiteral("--gprs")}) {
        int masked = 0;
        int shown = 0;
        const QJsonArray hidden = directoryJson(workspace, directory, QStringLiteral("2"));
        const QJsonArray clear = directoryJson(workspace, directory, QStringLiteral("2"), true);
        for (int c = 0; c < hidden.size(); ++c) {
            const QJsonArray hiddenOperators =
                hidden.at(c).toObject().value(QStringLiteral("operators")).toArray();
            const QJsonArray clearOperators =
                clear.at(c).toObject().value(QStringLiteral("operators")).toArray();
            for (int o = 0; o < hiddenOperators.size(); ++o) {
                const QString password =
                    hiddenOperators.at(o).toObject().value(QStringLiteral("password")).toString();
                const QString clearPassword =
                    clearOperators.at(o).toObject().value(QStringLiteral("password")).toString();
                QVERIFY(password.isEmpty() || password == QStringLiteral("********"));
                // An operator without a password must look that way in both listings; a mask there
                // would claim a password that does not exist.
                QCOMPARE(password.isEmpty(), clearPassword.isEmpty());
                masked += password.isEmpty() ? 0 : 1;
                // The conditional applies to the whole test before it: an empty password, or one
                // that still equals the masked text, counts 0, and a password really shown counts
                // 1.
                shown += clearPassword.isEmpty() || clearPassword == password ? 0 : 1;
            }
        }
        // Without this the test would pass on an empty listing or on a directory with no
        // passwords, where 0 equals 0.
        QVERIFY(masked > 0);
        // Equal counts mean that each password masked in the first listing came out as its own
        // text in the second.
        QCOMPARE(shown, masked);
    }
}

void TestListings::operatorsNeedOneDirectory() {
    CliWorkspace workspace;
    // Tries no directory at all and then both at once; either way the command has to refuse with
    // exit code 2 and name --mms in its message.
    for (const QStringList& directories :
         {QStringList(), QStringList{QStringLiteral("--mms"), QStringLiteral("--gprs")}}) {
        const CliResult result =
            workspace.run(QStringList{QStringLiteral("operators"), QStringLiteral("--language"),
                                      QStringLiteral("2")} +
                          directories);
        QCOMPARE(result.exitCode, 2);
        QVERIFY(result.err.contains(QStringLiteral("--mms")));
    }
}

// The main function made here needs just the class declaration, so test functions may still be
// defined below it.
QTEST_GUILESS_MAIN(TestListings)
void TestListings::commandHelp_data() {
    QTest::addColumn<QStringList>("arguments");
    const QString out = QStringLiteral("{card}");
    // The one row that could really write: it has a model and a card folder, so it shows that
    // --help wins over a complete command line.
    QTest::newRow("menu") << QStringList{"menu", "--model", "4", "--out", out, "--help"};
    QTest::newRow("mms") << QStringList{"mms", "--help"};
    // Spelled with a single dash, which has to work like --help.
    QTest::newRow("smtp") << QStringList{"smtp", "-help"};
    QTest::newRow("inspect") << QStringList{"inspect", "--help"};
    QTest::newRow("models") << QStringList{"models", "--help"};
    QTest::newRow("operators") << QStringList{"operators", "--help"};
}

void TestListings::commandHelp() {
    QFETCH(QStringList, arguments);
    CliWorkspace workspace;
    arguments.replaceInStrings(QStringLiteral("{card}"), workspace.card());
    // Taken before the run, so that the comparison at the end shows any file the command added or
    // changed.
    const auto before = workspace.snapshot();
    const CliResult result = workspace.run(arguments);
    QCOMPARE(result.exitCode, 0);
    // The expected heading is built from the first argument, so each row has to start with the
    // command's name: menu gives "velltarn menu:".
    QVERIFY2(result.out.startsWith(QStringLiteral("velltarn %1:").arg(arguments.first())),
             qPrintable(result.out.left(80)));
    // Asking for help never writes a file, even with a complete command line.
    QCOMPARE(workspace.snapshot(), before);
}

#include "test_listings.moc"
