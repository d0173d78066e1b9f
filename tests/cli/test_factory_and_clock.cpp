// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/cli_runner.h"

// --factory writes what the dialog's Default button writes, and the clock goes in with the
// clamp of the clock capture.
class TestFactoryAndClock : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void factoryForm_data();
    void factoryForm();
    void standardDialogDefault();
    void clockClamp_data();
    void clockClamp();
    void clockIsTheTimeOfTheRun();
};

namespace {
// Runs menu with a fixed language and TV mode, so no --config is needed, and returns the bytes of
// menu.dat. A failed run is only logged here; the caller's comparison has to judge the result.
QByteArray writeMenu(const CliWorkspace& workspace, const QStringList& arguments) {
    const CliResult result =
        workspace.run(QStringList{QStringLiteral("menu"), QStringLiteral("--out"), workspace.card(),
                                  QStringLiteral("--language"), QStringLiteral("2"),
                                  QStringLiteral("--tv-mode"), QStringLiteral("0")} +
                      arguments);
    if (result.exitCode != 0)
        qWarning() << result.err;
    return workspace.readFile(QStringLiteral("card/menu.dat"));
}
} // namespace

void TestFactoryAndClock::factoryForm_data() {
    QTest::addColumn<int>("model");
    QTest::newRow("C140") << 4;
    // Rows named "on the ... dialog" check that a model sharing another's dialog also gets the
    // same factory form.
    QTest::newRow("C270 on the C140 dialog") << 7;
    QTest::newRow("B450") << 11;
    QTest::newRow("B381MG-1080P on the B450 dialog") << 17;
    QTest::newRow("B380") << 6;
    QTest::newRow("C380") << 8;
    QTest::newRow("A270") << 14;
}

void TestFactoryAndClock::factoryForm() {
    QFETCH(int, model);
    CliWorkspace workspace;
    // Starts from 60 zero bytes, so every byte not set below is expected to be zero. That includes
    // the clock bytes from 14 on, although a --clock is passed.
    QByteArray expected(60, '\0');
    expected[0] = expected[1] = expected[2] = expected[3] = char(0xFF);
    expected[48] = 1;
    expected[56] = char(0xA1);
    expected[57] = char(0xBB);
    expected[58] = 0x0D;
    expected[59] = 0x0A;

    const QByteArray bytes = writeMenu(
        workspace, {QStringLiteral("--model"), QString::number(model), QStringLiteral("--factory"),
                    QStringLiteral("--clock"), QStringLiteral("2016-03-05T14:07:09")});

    // Compared as spaced hex so that a failure prints readable bytes.
    QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
}

// The standard dialog's Default writes its reset settings, not the factory form.
void TestFactoryAndClock::standardDialogDefault() {
    CliWorkspace workspace;
    // The last six of these twenty bytes are the clock passed below, from index 14 on: 2016 - 2010
    // = 06, month 03, day 05, then 14:07:09 as 0E 07 09.
    QByteArray expected = QByteArray::fromHex("00010100090001000001010000000603050E0709");
    // The fill character matters: a plain resize() would leave the added bytes 20 to 59
    // uninitialised.
    expected.resize(60, '\0');
    expected[29] = 2;
    expected[48] = 1;
    expected[51] = 1;
    expected[56] = char(0xB6);
    expected[57] = char(0xF0);
    expected[58] = 0x0D;
    expected[59] = 0x0A;

    const QByteArray bytes = writeMenu(
        workspace, {QStringLiteral("--model"), QStringLiteral("1"), QStringLiteral("--factory"),
                    QStringLiteral("--clock"), QStringLiteral("2016-03-05T14:07:09")});

    QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
}

void TestFactoryAndClock::clockClamp_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<int>("yearByte");
    QTest::addColumn<int>("monthByte");

    // Model 13 reads its clock back from the clock text of its dialog; the others from the
    // captured clock.
    for (int model : {4, 13}) {
        // A year past 2031 is held at 21, which is 2031 - 2010, while the month stays 7.
        QTest::addRow("model %d, 2040", model) << model << "2040-07-08T09:10:11" << 21 << 7;
        QTest::addRow("model %d, 2031", model) << model << "2031-12-31T23:59:59" << 21 << 12;
        QTest::addRow("model %d, 2010", model) << model << "2010-01-01T00:00:00" << 0 << 1;
        // A year before 2010 gives 1, not the 0 of the row above, and the month is again kept.
        QTest::addRow("model %d, 2009", model) << model << "2009-05-06T07:08:09" << 1 << 5;
    }
}

void TestFactoryAndClock::clockClamp() {
    QFETCH(int, model);
    QFETCH(QString, clock);
    QFETCH(int, yearByte);
    QFETCH(int, monthByte);
    CliWorkspace workspace;

    // Runs without --factory, because the form expected in factoryForm() has zeros where the clock
    // goes.
    const QByteArray bytes =
        writeMenu(workspace, {QStringLiteral("--model"), QString::number(model),
                              QStringLiteral("--clock"), clock});

    // Guards the indexing below, which needs at least 16 bytes.
    QCOMPARE(bytes.size(), 60);
    // Through uchar, since a plain char may be signed and would turn values from 128 up negative.
    QCOMPARE(int(uchar(bytes[14])), yearByte);
    QCOMPARE(int(uchar(bytes[15])), monthByte);
}

// Without --clock the camera gets the computer's clock as the command runs, as the window's
// Generate gives the clock it shows at that moment.
void TestFactoryAndClock::clockIsTheTimeOfTheRun() {
    // The record holds whole seconds. With a start at 12:00:00.700 and a written time of 12:00:00,
    // the check would fail unless the start were cut to the second too.
    const auto toSecond = [](const QDateTime& time) { return time.addMSecs(-time.time().msec()); };
    CliWorkspace workspace;
    const QDateTime before = toSecond(QDateTime::currentDateTime());
    // Beyond that year the clamp would write 2031, which cannot lie between the two times.
    if (before.date().year() > 2031)
        QSKIP("the camera's clock counts years up to 2031 only");
    const QByteArray bytes = writeMenu(workspace, {QStringLiteral("--model"), QStringLiteral("4")});
    // Read after the run and left uncut, as its milliseconds only widen the upper limit.
    const QDateTime after = QDateTime::currentDateTime();
    QCOMPARE(bytes.size(), 60);
    // Index 0 is byte 14: year since 2010, month, day, hour, minute and second follow in that
    // order.
    const auto at = [&](int index) { return int(uchar(bytes[14 + index])); };
    const QDateTime written(QDate(2010 + at(0), at(1), at(2)), QTime(at(3), at(4), at(5)));
    QVERIFY2(written >= before && written <= after,
             qPrintable(written.toString(Qt::ISODate) + QStringLiteral(" not within ") +
                        before.toString(Qt::ISODate) + QStringLiteral("..") +
                        after.toString(Qt::ISODate)));
}

QTEST_GUILESS_MAIN(TestFactoryAndClock)
#include "test_factory_and_clock.moc"
