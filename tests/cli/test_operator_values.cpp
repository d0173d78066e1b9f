// SPDX-License-Identifier: GPL-3.0-or-later
// The network values Auto mode writes come from the built-in operator table, and the listings
// show exactly those values.

#include "fixtures/cli_runner.h"
#include "network/operator_directory.h"

#include <QJsonArray>

// Runs the command line program in a CliWorkspace and compares what it writes or lists with
// mmsOperatorParams and gprsOperatorParams, called directly in the test. The Auto mode tests pass
// country and operator as --set arguments, then either read the written file back through inspect
// or check the refusal and the empty card. The two listing tests walk the JSON by index, so
// countries and operators must be listed in table order.
class TestOperatorValues : public QObject {
    Q_OBJECT

    static QJsonArray listing(const CliWorkspace& workspace, const QString& directory) {
        // The listing tests compare passwords as well, so the run asks for --show-secrets.
        const CliResult result = workspace.run({"operators", directory, "--language", "2", "--json",
                                                "--show-secrets", "--config", workspace.config()});
        // QCOMPARE cannot be used here: on failure it returns without a value, and this function
        // returns an array. The empty array makes the caller's comparison with the country count
        // fail instead.
        if (result.exitCode != 0)
            return {};
        return QJsonDocument::fromJson(result.out.toUtf8()).array();
    }

  private Q_SLOTS:
    void autoModeWritesTheTableValues_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected"); // key=value pairs read back by inspect
        // The indices are positions in two separate tables and must stay in step with the names in
        // the rows below: 3, 1 has to be United Kingdom / O2 in the MMS table, and 2, 0
        // Deutschland / Vodafone in the GPRS table. Reordering a table means changing them here.
        const MmsOperatorEntry ukO2 = mmsOperatorParams(3, 1);
        const GprsOperatorEntry deVodafone = gprsOperatorParams(2, 0);
        QTest::newRow("setup.dat United Kingdom / O2")
            << "mms" << QStringList{"country=United Kingdom", "operator=O2", "phone=07123456789"}
            << "setup.dat"
            << QStringList{"apn=" + ukO2.apn, "gateway=" + ukO2.gateway, "port=" + ukO2.port,
                           "url=" + ukO2.url, "account=" + ukO2.account};
        QTest::newRow("smtp.dat Deutschland / Vodafone")
            << "smtp" << QStringList{"country=Deutschland",       "operator=Vodafone",
                                     "server=smtp.example.org",   "port=587",
                                     "sender=camera@example.org", "sender-password=secret",
                                     "recipient=me@example.org"}
            << "smtp.dat" << QStringList{"apn=" + deVodafone.apn, "account=" + deVodafone.account};
    }
    void autoModeWritesTheTableValues() {
        QFETCH(QString, command);
        QFETCH(QStringList, settings);
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        // The first pair in both rows is the APN. If the table had none, the pair would be "apn="
        // and the comparison below would match empty with empty, proving nothing.
        QVERIFY2(!expected.first().endsWith('='), "the table has no APN for this operator");
        CliWorkspace workspace;
        QStringList arguments{command, "--model",        "4",
                              "--out", workspace.card(), "--language",
                              "2",     "--config",       workspace.config()};
        // A --set takes one key=value, so the option is repeated for the settings of the row, for
        // example --set country=Deutschland --set port=587.
        for (const QString& setting : settings)
            arguments << "--set" << setting;
        const CliResult written = workspace.run(arguments);
        QCOMPARE(written.exitCode, 0);

        // A second run reads the file from the card, so the values are checked as stored and not
        // as the first run reported them.
        const CliResult inspected =
            workspace.run({"inspect", QDir(workspace.card()).filePath(file), "--json"});
        QCOMPARE(inspected.exitCode, 0);
        const QJsonObject object = inspectObject(inspected);
        for (const QString& pair : expected) {
            const QString key = pair.section('=', 0, 0);
            QCOMPARE(inspectedValue(object, key), pair.section('=', 1));
        }
    }

    // Auto mode with an operator the directory holds no settings for writes nothing: the key,
    // the operator and the way out are named, and the card is left as it was.
    void autoModeRefusesAnOperatorWithoutSettings_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("settings");
        // The expected text has the form operator (country), because an operator name alone is
        // ambiguous: Vodafone appears under Italy here and under Deutschland in the rows above.
        QTest::addColumn<QString>("named");
        QTest::newRow("setup.dat Italy / Vodafone")
            << "mms" << QStringList{"country=Italy", "operator=Vodafone", "phone=3331234567"}
            << "Vodafone (Italy)";
        QTest::newRow("setup.dat United States / T-Mobile, without an MMS server")
            << "mms"
            << QStringList{"country=United States", "operator=T-Mobile", "phone=2025550123"}
            << "T-Mobile (United States)";
        QTest::newRow("smtp.dat India / BPL") << "smtp"
                                              << QStringList{"country=India",
                                                             "operator=BPL",
                                                             "server=smtp.example.org",
                                                             "port=587",
                                                             "sender=camera@example.org",
                                                             "sender-password=secret",
                                                             "recipient=me@example.org"}
                                              << "BPL (India)";
    }
    void autoModeRefusesAnOperatorWithoutSettings() {
        QFETCH(QString, command);
        QFETCH(QStringList, settings);
        QFETCH(QString, named);
        CliWorkspace workspace;
        QStringList arguments{command,    "--model",         "4", "--out", workspace.card(),
                              "--config", workspace.config()};
        for (const QString& setting : settings)
            arguments << "--set" << setting;
        const CliResult written = workspace.run(arguments);
        // Exit code 1 marks a request that was understood but cannot be generated; a usage error
        // would give 2.
        QCOMPARE(written.exitCode, 1);
        QVERIFY2(written.err.startsWith("operator: "), qPrintable(written.err));
        QVERIFY2(written.err.contains(named), qPrintable(written.err));
        QVERIFY2(written.err.contains("Choose Manual"), qPrintable(written.err));
        QCOMPARE(QDir(workspace.card()).entryList(QDir::Files), QStringList());
    }

    void mmsListingShowsTheTable() {
        CliWorkspace workspace;
        const QJsonArray countries = listing(workspace, "--mms");
        // The size is checked before the loop because QJsonArray::at beyond the end gives an
        // undefined value, which would turn into an empty operator list further down.
        QCOMPARE(countries.size(), kCountryCount);
        for (int c = 0; c < kCountryCount; ++c) {
            const QJsonArray operators = countries.at(c).toObject().value("operators").toArray();
            // With the count equal to the table's, the inner loop over the listed operators also
            // covers the whole table row.
            QCOMPARE(operators.size(), mmsOperatorCount(c));
            for (int o = 0; o < operators.size(); ++o) {
                const QJsonObject item = operators.at(o).toObject();
                const MmsOperatorEntry entry = mmsOperatorParams(c, o);
                // Names the entry in a failure message, such as "3/1" for country 3, operator 1;
                // the loop would otherwise not tell which one differed.
                const QString where = QString("%1/%2").arg(c).arg(o);
                // A key absent from the JSON reads as an empty string, so it compares equal to an
                // empty table value.
                QVERIFY2(item.value("url").toString() == entry.url, qPrintable(where));
                QVERIFY2(item.value("apn").toString() == entry.apn, qPrintable(where));
                QVERIFY2(item.value("gateway").toString() == entry.gateway, qPrintable(where));
                QVERIFY2(item.value("port").toString() == entry.port, qPrintable(where));
                QVERIFY2(item.value("account").toString() == entry.account, qPrintable(where));
                QVERIFY2(item.value("password").toString() == entry.password, qPrintable(where));
            }
        }
    }

    void gprsListingShowsTheTable() {
        CliWorkspace workspace;
        const QJsonArray countries = listing(workspace, "--gprs");
        QCOMPARE(countries.size(), kGprsCountryCount);
        // Counts the entries that have an APN, for the check after the loops.
        int withApn = 0;
        for (int p = 0; p < kGprsCountryCount; ++p) {
            const QJsonArray operators = countries.at(p).toObject().value("operators").toArray();
            QCOMPARE(operators.size(), gprsOperatorCount(p));
            for (int o = 0; o < operators.size(); ++o) {
                const QJsonObject item = operators.at(o).toObject();
                const GprsOperatorEntry entry = gprsOperatorParams(p, o);
                const QString where = QString("%1/%2").arg(p).arg(o);
                QVERIFY2(item.value("apn").toString() == entry.apn, qPrintable(where));
                QVERIFY2(item.value("account").toString() == entry.account, qPrintable(where));
                QVERIFY2(item.value("password").toString() == entry.password, qPrintable(where));
                withApn += entry.apn.isEmpty() ? 0 : 1;
            }
        }
        // Empty listed values match empty table values, so a table of blanks would pass the
        // comparisons above. Requiring at least 101 APNs shows that real values were compared.
        QVERIFY(withApn > 100);
    }
};

QTEST_MAIN(TestOperatorValues)
#include "test_operator_values.moc"
