// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/cli_runner.h"

// mms and smtp are refused, as a usage error, for a model whose main window disables the
// button: the camera has no such module, and a file for it would never be read.
class TestModuleRefusal : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void refused_data();
    void refused();
};

void TestModuleRefusal::refused_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("modelName");

    const QString mms = QStringLiteral("mms");
    const QString smtp = QStringLiteral("smtp");
    QTest::newRow("mms B450A") << mms << "11"
                               << "Vel B450A";
    QTest::newRow("mms B450WA") << mms << "12"
                                << "Vel B450WA";
    QTest::newRow("mms A270 by name") << mms << "vel a270"
                                      << "Vel A270";
    QTest::newRow("smtp B450A") << smtp << "11"
                                << "Vel B450A";
    QTest::newRow("smtp B450WA") << smtp << "12"
                                 << "Vel B450WA";
    QTest::newRow("smtp A270") << smtp << "14"
                               << "Vel A270";
    QTest::newRow("smtp B140M") << smtp << "1"
                                << "Vel B140M";
    QTest::newRow("smtp C140M") << smtp << "2"
                                << "Vel C140M";
    QTest::newRow("smtp C140M PLUS by name") << smtp << "Vel C140M PLUS"
                                             << "Vel C140M PLUS";
}

void TestModuleRefusal::refused() {
    QFETCH(QString, command);
    QFETCH(QString, model);
    QFETCH(QString, modelName);

    CliWorkspace workspace;
    // Without settings the dialog's Generate check would refuse with exit code 1, so exit code
    // 2 can only come from the missing module.
    const CliResult result =
        workspace.run({command, QStringLiteral("--model"), model, QStringLiteral("--out"),
                       workspace.card(), QStringLiteral("--config"), workspace.config()});

    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(modelName), qPrintable(result.err));
    QVERIFY2(result.err.contains(QStringLiteral("has no")), qPrintable(result.err));
    QVERIFY(QDir(workspace.card()).isEmpty());
}

QTEST_GUILESS_MAIN(TestModuleRefusal)
#include "test_module_refusal.moc"
