// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/cli_runner.h"

// Each kind of outcome has its exit code, and every outcome but success leaves the card exactly
// as it was: no file created, none changed, no scratch file left behind.
class TestExitCodes : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Qt Test pairs this slot with outcomes() by the _data suffix and runs it first; renaming only
    // one of the two would leave outcomes() without its rows.
    void outcomes_data();
    // Runs once for each row of outcomes_data(), so a new case needs only a new row, not new
    // checks.
    void outcomes();
};

namespace {
// The text is 32 bytes long, so a file left as it was cannot pass for a fresh record of 60 or 720
// bytes in outcomes().
const QByteArray kOldContent("a file the camera wrote earlier\n");

// A folder path so long that setup.dat and smtp.dat no longer fit the cameras' path limit.
const QString kLongFolder = QStringLiteral("long/") + QString(90, QLatin1Char('x'));

// The rows are built before any workspace exists, so they name folders by placeholders, and these
// become real paths only here, once per run.
QStringList expand(const QStringList& arguments, const CliWorkspace& workspace) {
    QStringList expanded;
    // Taken by value because replace() edits the string in place while the row's own list stays
    // untouched.
    for (QString argument : arguments) {
        // The placeholder may be just a part of the argument: "{card}/smtp.dat" becomes the path
        // of the old smtp.dat on the card.
        argument.replace(QStringLiteral("{card}"), workspace.card());
        argument.replace(QStringLiteral("{config}"), workspace.config());
        argument.replace(QStringLiteral("{missing}"), workspace.path(QStringLiteral("no-card")));
        argument.replace(QStringLiteral("{long}"), workspace.path(kLongFolder));
        argument.replace(QStringLiteral("{blocked}"), workspace.path(QStringLiteral("blocked")));
        argument.replace(QStringLiteral("{locked}"), workspace.path(QStringLiteral("locked")));
        argument.replace(QStringLiteral("{settings}"),
                         workspace.path(QStringLiteral("settings.json")));
        expanded << argument;
    }
    return expanded;
}

// A card with the three files of an earlier run, a folder whose menu.dat is itself a folder,
// a read-only folder and a folder too deep for the record files.
void prepareCard(const CliWorkspace& workspace) {
    // mkpath() below resolves its relative paths against this folder and creates missing parents,
    // so "blocked/menu.dat" makes both folders in one call.
    QDir root(workspace.root());
    for (const char* name : {"card/menu.dat", "card/setup.dat", "card/smtp.dat"})
        workspace.writeFile(QString::fromLatin1(name), kOldContent);
    QVERIFY(root.mkpath(QStringLiteral("blocked/menu.dat")));
    QVERIFY(root.mkpath(QStringLiteral("locked")));
    // The owner may list and enter the folder but not create files in it. The folder has to exist
    // before its permissions can be set.
    QVERIFY(QFile::setPermissions(workspace.path(QStringLiteral("locked")),
                                  QFile::ReadOwner | QFile::ExeOwner));
    QVERIFY(root.mkpath(kLongFolder));
    // Well-formed JSON with an array at the top, so the row that uses it tests the shape of the
    // settings and not the parsing.
    workspace.writeFile(QStringLiteral("settings.json"), "[\"not an object\"]");
}

// Splits at every space and knows no quotes, so a value in a row must not contain one. A workspace
// path with spaces still stays one argument, because expand() runs after the split.
QStringList args(const char* line) {
    return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
} // namespace

void TestExitCodes::outcomes_data() {
    // The values of each row must follow the columns in this order and with these types, and
    // outcomes() fetches them by the same names.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // Left empty in every row that expects a failure, where outcomes() does not read it.
    QTest::addColumn<QString>("writtenFile"); // the one file success replaces
    // Each part must occur somewhere in the output; the rest of the wording is free to change.
    QTest::addColumn<QStringList>("messageParts");

    const QString menu = QStringLiteral("card/menu.dat");
    const QString setup = QStringLiteral("card/setup.dat");
    const QString smtp = QStringLiteral("card/smtp.dat");
    const QString mmsOk = QStringLiteral("--set email=cam@example.org");
    const QString smtpOk =
        QStringLiteral("--set server=smtp.example.org --set port=25 --set sender=cam@example.org "
                       "--set sender-password=pw1234 --set recipient=me@example.org");

    QTest::newRow("menu written") << args("menu --model 4 --out {card} --config {config}") << 0
                                  << menu << QStringList{QStringLiteral("wrote")};
    // The settings are split separately and appended, which gives the same list as one long line
    // would.
    QTest::newRow("mms written") << args("mms --model 3 --out {card} --config {config}") +
                                        mmsOk.split(QLatin1Char(' '))
                                 << 0 << setup << QStringList{QStringLiteral("wrote")};
    QTest::newRow("smtp written") << args("smtp --model 4 --out {card} --config {config}") +
                                         smtpOk.split(QLatin1Char(' '))
                                  << 0 << smtp << QStringList{QStringLiteral("wrote")};

    // The command of "mms written" without its email setting: the options are well formed, so the
    // refusal is exit code 1 and not the 2 of a usage error.
    QTest::newRow("mms check refused")
        << args("mms --model 3 --out {card} --config {config}") << 1 << QString()
        << QStringList{QStringLiteral("Phone & Email Error(0)")};
    QTest::newRow("smtp check refused")
        << args("smtp --model 4 --out {card} --config {config}") << 1 << QString()
        << QStringList{QStringLiteral("Smtp Server")};

    // Adds a row for a command line that is itself wrong: exit code 2, no written file, and a
    // message that has to name the given parts.
    const auto usage = [](const char* name, const char* line, QStringList parts) {
        QTest::newRow(name) << args(line) << 2 << QString() << parts;
    };
    // The message must name the refused key and also offer a key that exists, such as time-stamp.
    usage("unknown key", "menu --model 4 --out {card} --config {config} --set colour=red",
          {QStringLiteral("colour"), QStringLiteral("time-stamp")});
    usage("key the model lacks", "menu --model 1 --out {card} --config {config} --set beep=off",
          {QStringLiteral("beep"), QStringLiteral("Vel B140M")});
    usage("value not in the list",
          "menu --model 4 --out {card} --config {config} --set image-size=14MP",
          {QStringLiteral("image-size"), QStringLiteral("12MP|5MP|2MP")});
    usage("number outside its range",
          "menu --model 4 --out {card} --config {config} --set video-length=61",
          {QStringLiteral("video-length"), QStringLiteral("1..60")});
    // No unit is given here and the range starts at 1; the next row sets the unit to second and
    // expects a range that starts at 0. Together they show that the limits of interval depend on
    // interval-unit.
    usage("interval 0 minutes", "menu --model 4 --out {card} --config {config} --set interval=0",
          {QStringLiteral("interval"), QStringLiteral("1..60")});
    usage("interval 61 seconds",
          "menu --model 4 --out {card} --config {config} --set interval-unit=second --set "
          "interval=61",
          {QStringLiteral("interval"), QStringLiteral("0..60")});
    usage("hour outside its range",
          "menu --model 6 --out {card} --config {config} --set timer2-start=24:00",
          {QStringLiteral("timer2-start"), QStringLiteral("0..23")});
    // One second of arc past 90 degrees, the smallest step beyond the limit that this notation can
    // express.
    usage("latitude beyond the pole",
          "menu --model 13 --out {card} --config {config} --set latitude=N90:00:01",
          {QStringLiteral("latitude"), QStringLiteral("S|N")});
    usage("serial with a foreign character",
          "menu --model 4 --out {card} --config {config} --set serial=AB-1",
          {QStringLiteral("serial"), QStringLiteral("0-9 and A-Z")});
    // The number has 13 digits, one more than the 12 the message must mention.
    usage("phone longer than the model takes",
          "mms --model 4 --out {card} --config {config} --set phone=1234567890123",
          {QStringLiteral("phone"), QStringLiteral("12")});
    usage("pictures per day above 99",
          "smtp --model 4 --out {card} --config {config} --set pictures-per-day=100",
          {QStringLiteral("pictures-per-day"), QStringLiteral("0..99")});
    usage("network value typed in auto mode",
          "mms --model 4 --out {card} --config {config} --set apn=internet",
          {QStringLiteral("apn"), QStringLiteral("mode=manual")});
    usage("status the compact dialog lacks",
          "smtp --model 3 --out {card} --config {config} --set status=vga",
          {QStringLiteral("status")});
    // The country is accepted and the operator is not, so the message is expected to list a name
    // that would do, here TIM.
    usage("unknown operator",
          "smtp --model 4 --out {card} --config {config} --set country=Italy --set operator=Nobody",
          {QStringLiteral("operator"), QStringLiteral("TIM")});
    usage("mms for a model without the module", "mms --model 14 --out {card} --config {config}",
          {QStringLiteral("Vel A270"), QStringLiteral("MMS")});
    usage("factory with settings",
          "menu --model 4 --out {card} --config {config} --factory --set mode=video",
          {QStringLiteral("--factory")});
    usage("settings file not an object",
          "menu --model 4 --out {card} --config {config} --settings {settings}",
          {QStringLiteral("--settings")});
    usage("set without a value", "menu --model 4 --out {card} --config {config} --set mode",
          {QStringLiteral("KEY=VALUE")});
    usage("missing --out", "menu --model 4 --config {config}", {QStringLiteral("--out")});
    usage("unknown model", "menu --model 20 --out {card} --config {config}",
          {QStringLiteral("--model"), QStringLiteral("Vel C140MG PLUS")});
    usage("language outside 1..15", "menu --model 4 --out {card} --language 16 --tv-mode 0",
          {QStringLiteral("--language"), QStringLiteral("15 Russian")});
    usage("clock not a date", "menu --model 4 --out {card} --config {config} --clock yesterday",
          {QStringLiteral("--clock"), QStringLiteral("YYYY-MM-DDTHH:MM:SS")});
    // Here colour is an option of its own, while the "unknown key" row passes it as a key of
    // --set.
    usage("unknown option", "menu --model 4 --out {card} --config {config} --colour red",
          {QStringLiteral("colour")});
    usage("unknown command", "paint --model 4", {QStringLiteral("paint")});

    // Adds a row for a sound command whose target folder or file cannot take the result: exit code
    // 3 and no written file.
    const auto unwritable = [](const char* name, const char* line, QStringList parts) {
        QTest::newRow(name) << args(line) << 3 << QString() << parts;
    };
    unwritable("menu into a missing folder", "menu --model 4 --out {missing} --config {config}",
               {QStringLiteral("no-card"), QStringLiteral("does not exist")});
    unwritable("mms into a missing folder",
               "mms --model 3 --out {missing} --config {config} --set email=cam@example.org",
               {QStringLiteral("does not exist")});
    // All the settings of a valid smtp run are given, since a missing one would end in the refused
    // check with exit code 1 before the folder matters.
    unwritable("smtp into a file",
               "smtp --model 4 --out {card}/smtp.dat --config {config} "
               "--set server=s.example.org --set port=25 --set sender=a@b.cd "
               "--set sender-password=pw --set recipient=c@d.ef",
               {QStringLiteral("is a file, not a folder")});
    // The message must name setup.dat, the file whose full path no longer fits.
    unwritable("mms into a folder too deep",
               "mms --model 3 --out {long} --config {config} --set email=cam@example.org",
               {QStringLiteral("too long"), QStringLiteral("\"setup.dat\"")});
    unwritable("menu.dat is a folder", "menu --model 4 --out {blocked} --config {config}",
               {QStringLiteral("menu.dat")});
    unwritable("read-only folder", "menu --model 4 --out {locked} --config {config}",
               {QStringLiteral("locked"), QStringLiteral("cannot be written")});

    // The card holds the three files with kOldContent, which are no valid records, so inspect
    // reports them and ends with exit code 4.
    QTest::newRow("inspect of foreign files")
        << args("inspect {card}") << 4 << QString() << QStringList{QStringLiteral("INVALID")};
}

void TestExitCodes::outcomes() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, writtenFile);
    QFETCH(QStringList, messageParts);
    // A new workspace for each row, so nothing one row writes or locks can reach the next.
    CliWorkspace workspace;
    prepareCard(workspace);
    // Asks whether the folder really refuses writing instead of testing for a platform or user.
    // The skip ends this row only.
    if (QByteArray(QTest::currentDataTag()) == "read-only folder" &&
        QFileInfo(workspace.path(QStringLiteral("locked"))).isWritable())
        QSKIP("needs a folder that refuses this user new files: Unix permission bits do not hold "
              "back the superuser, and Wine keeps no read-only attribute on a folder");
    // Taken after prepareCard(), so the prepared files and folders are part of the state that has
    // to survive.
    const auto before = workspace.snapshot();

    const CliResult result = workspace.run(expand(arguments, workspace));

    // Checked first because the exit code of a crashed process means nothing.
    QVERIFY(!result.crashed);
    QCOMPARE(result.exitCode, exitCode);
    // A success must report on stdout, so stderr is not searched then; a failure may use either
    // stream.
    const QString message = exitCode == 0 ? result.out : result.out + result.err;
    for (const QString& part : messageParts)
        QVERIFY2(message.contains(part), qPrintable(message));
    auto after = workspace.snapshot();
    if (exitCode == 0) {
        // Only the change is checked here, so a missing file would pass this line; the size check
        // below catches it.
        QVERIFY(after.value(writtenFile) != kOldContent);
        QVERIFY(after.value(writtenFile).size() == 60 || after.value(writtenFile).size() == 720);
        // Puts the old content back in the snapshot, not on disk, so that one comparison serves
        // both cases. After "menu written" a changed setup.dat or a leftover scratch file still
        // makes the snapshots differ.
        after.insert(writtenFile, kOldContent);
    }
    QCOMPARE(after, before);
}

// The test runs without a GUI application. The .moc include after it is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestExitCodes)
#include "test_exit_codes.moc"
