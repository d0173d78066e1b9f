// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/cli_runner.h"
#include "fixtures/non_regular_files.h"
#include "records/record_file.h"

// inspect reads any file it is pointed at without crashing, tells a valid camera file from a
// damaged or foreign one (exit code 4 for any file that is not valid) and keeps passwords
// masked unless asked.
class TestInspect : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Runs once before the other slots and their _data functions, which is why those can build
    // their rows from m_valid.
    void initTestCase();
    void damagedOrForeign_data();
    void damagedOrForeign();
    void checksumAddends_data();
    void checksumAddends();
    void folders_data();
    void folders();
    void secretsMasked_data();
    void secretsMasked();
    void secretsMaskedUnderAnyName_data();
    void secretsMaskedUnderAnyName();
    void controlCharactersEscaped();
    void leftoverTemporaryMentioned_data();
    void leftoverTemporaryMentioned();
    void onlyRegularFilesRead_data();
    void onlyRegularFilesRead();

  private:
    // One valid file of each kind, written by the tool itself.
    QMap<QString, QByteArray> m_valid;
    // Kept apart from m_valid, which is keyed by file name: this is a setup.dat too and would
    // replace the domestic one there.
    QByteArray m_internationalSetup;
};

namespace {
// The sender's password has a text that occurs in no other setting, so finding it in some output
// proves a leak.
const QStringList kSmtpSettings{QStringLiteral("server=smtp.example.org"),
                                QStringLiteral("port=25"), QStringLiteral("sender=cam@example.org"),
                                QStringLiteral("sender-password=Sender!Secret"),
                                QStringLiteral("recipient=me@example.org")};

// Produces test data with the tool's own writer: runs the command for model 4 and reads the file
// back from the card folder. Calls may share a workspace, because the bytes are read before a
// later call can overwrite a file of the same name.
QByteArray written(const CliWorkspace& workspace, const QString& command,
                   const QStringList& settings, const QString& fileName) {
    QStringList arguments{
        command,          QStringLiteral("--model"),  QStringLiteral("4"), QStringLiteral("--out"),
        workspace.card(), QStringLiteral("--config"), workspace.config()};
    for (const QString& setting : settings)
        arguments << QStringLiteral("--set") << setting;
    const CliResult result = workspace.run(arguments);
    // Only a warning, since the checks of Qt Test return without a value and can't be used in a
    // function that has to return one. Callers check the size of the result instead.
    if (result.exitCode != 0)
        qWarning() << result.err;
    return workspace.readFile(QStringLiteral("card/") + fileName);
}

// The checksum stands in the last of the twelve 60-byte records, which starts at 660, with its low
// byte first: 0x1234 puts 0x34 at offset 716 and 0x12 at 717. The array must already have its full
// 720 bytes.
void setChecksum(QByteArray& recordFile, quint16 checksum) {
    recordFile[660 + 56] = char(checksum & 0xFF);
    recordFile[660 + 57] = char(checksum >> 8);
}

// The reverse of setChecksum(). Without the casts to uchar, a byte from 0x80 up could be negative
// and would fill the upper bits of the result with ones.
quint16 checksumOf(const QByteArray& recordFile) {
    return quint16(uchar(recordFile[660 + 56]) | (uchar(recordFile[660 + 57]) << 8));
}
} // namespace

// If a check in here fails, Qt Test skips all the other slots, so none of them runs on incomplete
// data.
void TestInspect::initTestCase() {
    CliWorkspace workspace;
    m_valid.insert(QStringLiteral("menu.dat"),
                   written(workspace, QStringLiteral("menu"), {}, QStringLiteral("menu.dat")));
    m_valid.insert(QStringLiteral("setup.dat"),
                   written(workspace, QStringLiteral("mms"),
                           {QStringLiteral("email=cam@example.org")}, QStringLiteral("setup.dat")));
    m_valid.insert(QStringLiteral("smtp.dat"), written(workspace, QStringLiteral("smtp"),
                                                       kSmtpSettings, QStringLiteral("smtp.dat")));
    m_internationalSetup = written(
        workspace, QStringLiteral("mms"),
        {QStringLiteral("phone=+4915112345678"), QStringLiteral("phone-type=international")},
        QStringLiteral("setup.dat"));
    // A menu.dat is one record of 60 bytes, the other two are twelve records, 720 bytes. A file
    // that wasn't written comes back with neither size and stops the test here.
    for (const QByteArray& bytes : m_valid)
        QVERIFY(bytes.size() == 60 || bytes.size() == 720);
    QCOMPARE(m_internationalSetup.size(), 720);
}

void TestInspect::damagedOrForeign_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");

    const QByteArray menu = m_valid.value(QStringLiteral("menu.dat"));
    const QByteArray setup = m_valid.value(QStringLiteral("setup.dat"));
    const QByteArray smtp = m_valid.value(QStringLiteral("smtp.dat"));
    // The copy is changed and the original stays intact, since a QByteArray detaches on its first
    // write.
    QByteArray flippedMenu = menu;
    // One bit is flipped and the length kept, so nothing but the checksum can give the damage
    // away.
    flippedMenu[3] = char(flippedMenu[3] ^ 0x01);
    QByteArray flippedSmtp = smtp;
    flippedSmtp[100] = char(flippedSmtp[100] ^ 0x10);
    // The length is exactly that of a real menu.dat, and replacing four bytes by four keeps it so.
    // The file has to be told apart by its content.
    QByteArray photo(60, 'x');
    photo.replace(0, 4, "\x89PNG");

    // The first four rows are all too short, each in its own way: nothing at all, half of the 60
    // bytes, 20 bytes missing from 720, and eleven whole records with the twelfth missing.
    QTest::newRow("empty menu.dat") << "menu.dat" << QByteArray() << "truncated";
    QTest::newRow("menu.dat cut short") << "menu.dat" << menu.left(30) << "truncated";
    QTest::newRow("setup.dat cut short") << "setup.dat" << setup.left(700) << "truncated";
    QTest::newRow("smtp.dat without its checksum record")
        << "smtp.dat" << smtp.left(660) << "truncated";
    QTest::newRow("menu.dat with a byte changed")
        << "menu.dat" << flippedMenu << "checksum mismatch";
    QTest::newRow("smtp.dat with a byte changed")
        << "smtp.dat" << flippedSmtp << "checksum mismatch";
    QTest::newRow("a photo named menu.dat") << "menu.dat" << photo << "not a menu.dat";
    QTest::newRow("text named setup.dat")
        << "setup.dat" << QByteArray(720, 'a') << "not a valid setup.dat";
    // Twice the content is 120 bytes. Too long isn't reported as truncated but as not being a
    // menu.dat, although the first 60 bytes are valid.
    QTest::newRow("menu.dat too long") << "menu.dat" << menu + menu << "not a menu.dat";
    QTest::newRow("unknown name and size")
        << "notes.txt" << QByteArray("hello\n") << "not a camera settings file";
    // Five megabytes under a name that is no settings file, to see that size alone doesn't upset
    // the command.
    QTest::newRow("a large file") << "IMG_0001.JPG" << QByteArray(5 * 1024 * 1024, '\xFF')
                                  << "not a camera settings file";
}

void TestInspect::damagedOrForeign() {
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    CliWorkspace workspace;
    workspace.writeFile(QStringLiteral("card/") + fileName, bytes);
    const QString path = QDir(workspace.card()).filePath(fileName);

    // The same file is inspected twice, because the text and the JSON output both have to report
    // the problem and end with the same exit code.
    const CliResult text = workspace.run({QStringLiteral("inspect"), path});
    const CliResult json =
        workspace.run({QStringLiteral("inspect"), path, QStringLiteral("--json")});

    // Checked before the exit codes, which mean little for a process that crashed.
    QVERIFY(!text.crashed && !json.crashed);
    QCOMPARE(text.exitCode, 4);
    QCOMPARE(json.exitCode, 4);
    QVERIFY2(text.out.contains(problem), qPrintable(text.out));
    const QJsonObject file = inspectObject(json);
    QCOMPARE(file.value(QStringLiteral("valid")).toBool(), false);
    QVERIFY2(file.value(QStringLiteral("problem")).toString().contains(problem),
             qPrintable(json.out));
}

void TestInspect::checksumAddends_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");

    // An addend is a fixed number added to the checksum of some files. The rows below add or
    // remove it to see which sums are taken as valid.
    constexpr quint16 setupInternationalAddend = 0x0055;
    constexpr quint16 smtpAddend = 0x0033;
    const QByteArray domestic = m_valid.value(QStringLiteral("setup.dat"));
    const QByteArray smtp = m_valid.value(QStringLiteral("smtp.dat"));
    // Works on its own copy, so one valid file can serve several rows. The cast keeps 16 bits, so
    // the sum wraps: 0x0010 less 0x0033 becomes 0xFFDD.
    const auto shifted = [](QByteArray bytes, int by) {
        setChecksum(bytes, quint16(checksumOf(bytes) + by));
        return bytes;
    };

    QTest::newRow("setup.dat domestic") << "setup.dat" << domestic << true;
    // The addend belongs to international numbers only, so a domestic file that carries it is
    // invalid.
    QTest::newRow("setup.dat domestic with the International addend")
        << "setup.dat" << shifted(domestic, setupInternationalAddend) << false;
    QTest::newRow("setup.dat international with its addend")
        << "setup.dat" << m_internationalSetup << true;
    // An international file is accepted with its addend and without it, unlike smtp.dat, where the
    // row without the addend is invalid.
    QTest::newRow("setup.dat international without the addend")
        << "setup.dat" << shifted(m_internationalSetup, -setupInternationalAddend) << true;
    // Tolerating two sums must not turn into tolerating others: one more than the right sum is
    // refused.
    QTest::newRow("setup.dat international, another addend")
        << "setup.dat" << shifted(m_internationalSetup, 1) << false;
    QTest::newRow("smtp.dat with its addend") << "smtp.dat" << smtp << true;
    QTest::newRow("smtp.dat without its addend")
        << "smtp.dat" << shifted(smtp, -smtpAddend) << false;
    // A name that isn't one of the three is no fault in itself: the content shows what the file
    // is, and it counts as valid.
    QTest::newRow("smtp.dat under another name") << "smtp-copy.dat" << smtp << true;
    QTest::newRow("setup.dat under another name") << "backup.dat" << domestic << true;
}

void TestInspect::checksumAddends() {
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    CliWorkspace workspace;
    workspace.writeFile(QStringLiteral("card/") + fileName, bytes);

    const CliResult result =
        workspace.run({QStringLiteral("inspect"), QDir(workspace.card()).filePath(fileName),
                       QStringLiteral("--json")});

    QCOMPARE(result.exitCode, valid ? 0 : 4);
    QCOMPARE(inspectObject(result).value(QStringLiteral("valid")).toBool(), valid);
}

void TestInspect::folders_data() {
    QTest::addColumn<QStringList>("files"); // in the card folder, from the valid ones
    QTest::addColumn<bool>("damageSetup");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("reported");

    QTest::newRow("all three valid")
        << QStringList{"menu.dat", "setup.dat", "smtp.dat"} << false << 0 << 3;
    QTest::newRow("only menu.dat") << QStringList{"menu.dat"} << false << 0 << 1;
    QTest::newRow("one of three damaged")
        << QStringList{"menu.dat", "setup.dat", "smtp.dat"} << true << 4 << 3;
    // Even with nothing to inspect the command reports one entry, and it ends with 4, so a script
    // notices a wrong folder.
    QTest::newRow("no camera file") << QStringList() << false << 4 << 1;
}

void TestInspect::folders() {
    QFETCH(QStringList, files);
    QFETCH(bool, damageSetup);
    QFETCH(int, exitCode);
    QFETCH(int, reported);
    CliWorkspace workspace;
    for (const QString& name : files)
        workspace.writeFile(QStringLiteral("card/") + name, m_valid.value(name));
    // The photo is there in every row and is never counted in the expected number of entries. It
    // also means that the folder in the last row isn't empty, only without camera files.
    workspace.writeFile(QStringLiteral("card/DSCF0001.JPG"), QByteArray(100, 'j'));
    // Done after the loop, so the damaged setup.dat, 100 of its 720 bytes, replaces the valid one.
    // One bad file is enough for exit code 4, yet all three are reported.
    if (damageSetup)
        workspace.writeFile(QStringLiteral("card/setup.dat"),
                            m_valid.value(QStringLiteral("setup.dat")).left(100));

    // In compact form each object takes one line, so counting lines counts the files reported.
    const CliResult result = workspace.run({QStringLiteral("inspect"), workspace.card(),
                                            QStringLiteral("--json"), QStringLiteral("--compact")});

    QCOMPARE(result.exitCode, exitCode);
    // Trimming removes the final line break, which would otherwise add an empty entry. Output with
    // nothing in it would still split into one entry, so it is the check for an object on each
    // line that catches it.
    const QStringList lines = result.out.trimmed().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), reported);
    for (const QString& line : lines)
        QVERIFY2(QJsonDocument::fromJson(line.toUtf8()).isObject(), qPrintable(line));
}

void TestInspect::secretsMasked_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("secret");

    // The operator's data is given by hand in manual mode, which is where the password under test
    // is set.
    QTest::newRow("MMS password") << "mms"
                                  << "setup.dat"
                                  << QStringList{QStringLiteral("mode=manual"),
                                                 QStringLiteral("url=http://m.example"),
                                                 QStringLiteral("apn=mms"),
                                                 QStringLiteral("gateway=10.0.0.1"),
                                                 QStringLiteral("port=80"),
                                                 QStringLiteral("password=Mms!Secret"),
                                                 QStringLiteral("email=cam@example.org")}
                                  << "password"
                                  << "Mms!Secret";
    // Builds on kSmtpSettings, so the file holds two passwords. This row looks for the GPRS one
    // and the next row for the sender's.
    QTest::newRow("GPRS password")
        << "smtp"
        << "smtp.dat"
        << kSmtpSettings + QStringList{QStringLiteral("mode=manual"),
                                       QStringLiteral("apn=internet"),
                                       QStringLiteral("gprs-password=Gprs!Secret")}
        << "gprs-password"
        << "Gprs!Secret";
    QTest::newRow("sender password") << "smtp"
                                     << "smtp.dat" << kSmtpSettings << "sender-password"
                                     << "Sender!Secret";
}

void TestInspect::secretsMasked() {
    QFETCH(QString, command);
    QFETCH(QString, fileName);
    QFETCH(QStringList, settings);
    QFETCH(QString, field);
    QFETCH(QString, secret);
    CliWorkspace workspace;
    // A full-sized file shows that the command succeeded; without it, the searches for the secret
    // below would prove nothing.
    QCOMPARE(written(workspace, command, settings, fileName).size(), 720);
    const QString path = QDir(workspace.card()).filePath(fileName);

    const CliResult text = workspace.run({QStringLiteral("inspect"), path});
    const CliResult json =
        workspace.run({QStringLiteral("inspect"), path, QStringLiteral("--json")});
    // The counterpart to the masked runs: it shows that the password really is in the file, so its
    // absence from the other outputs is due to masking.
    const CliResult shown =
        workspace.run({QStringLiteral("inspect"), path, QStringLiteral("--json"),
                       QStringLiteral("--show-secrets")});

    QVERIFY(!text.out.contains(secret));
    QVERIFY(!json.out.contains(secret));
    // The mask has eight characters for each of the three passwords, which have 10, 11 and 13, so
    // it doesn't give away their length.
    QCOMPARE(inspectedValue(inspectObject(json), field), QStringLiteral("********"));
    QCOMPARE(inspectedValue(inspectObject(shown), field), secret);
}

// A password must stay masked however the file is named and whatever state it is in: the
// content of smtp.dat under the name setup.dat, a copy under a name of its own, or a damaged
// file whose kind is only a guess.
void TestInspect::secretsMaskedUnderAnyName_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("storedAs");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QString>("problem"); // part of the reason the file is not valid

    // Which reason is expected depends on the state: an intact file under the other file's name is
    // faulted for the name, a damaged one for its checksum, whatever it is called.
    const QString mismatch = QStringLiteral("under the name");
    const QString checksum = QStringLiteral("checksum mismatch");
    // Four pairings of content and name, each intact and damaged, make eight rows. The two rows
    // after the loop add damaged files under their own names; the intact ones are covered by
    // secretsMasked().
    for (const bool damaged : {false, true}) {
        const char* state = damaged ? "damaged" : "intact";
        QTest::addRow("smtp.dat content as setup.dat, %s", state)
            << "smtp"
            << "setup.dat" << damaged << (damaged ? checksum : mismatch);
        QTest::addRow("setup.dat content as smtp.dat, %s", state)
            << "mms"
            << "smtp.dat" << damaged << (damaged ? checksum : mismatch);
        // Under a neutral name nothing contradicts the content, so the intact copy is valid and no
        // problem is expected.
        QTest::addRow("smtp.dat content as card-copy.bin, %s", state)
            << "smtp"
            << "card-copy.bin" << damaged << (damaged ? checksum : QString());
        QTest::addRow("setup.dat content as card-copy.bin, %s", state)
            << "mms"
            << "card-copy.bin" << damaged << (damaged ? checksum : QString());
    }
    QTest::newRow("smtp.dat content as smtp.dat, damaged") << "smtp"
                                                           << "smtp.dat" << true << checksum;
    QTest::newRow("setup.dat content as setup.dat, damaged") << "mms"
                                                             << "setup.dat" << true << checksum;
}

void TestInspect::secretsMaskedUnderAnyName() {
    QFETCH(QString, command);
    QFETCH(QString, storedAs);
    QFETCH(bool, damaged);
    QFETCH(QString, problem);
    // All three are searched for whichever command wrote the file, so a row needn't know which of
    // them it contains.
    const QStringList secrets{QStringLiteral("Mms!Secret"), QStringLiteral("Gprs!Secret"),
                              QStringLiteral("Sender!Secret")};
    const QStringList settings =
        command == QLatin1String("smtp")
            ? kSmtpSettings + QStringList{QStringLiteral("mode=manual"),
                                          QStringLiteral("apn=internet"),
                                          QStringLiteral("gprs-password=Gprs!Secret")}
            : QStringList{QStringLiteral("mode=manual"),
                          QStringLiteral("url=http://m.example"),
                          QStringLiteral("apn=mms"),
                          QStringLiteral("gateway=10.0.0.1"),
                          QStringLiteral("port=80"),
                          QStringLiteral("password=Mms!Secret"),
                          QStringLiteral("email=cam@example.org")};
    CliWorkspace workspace;
    const QString fileName =
        command == QLatin1String("smtp") ? QStringLiteral("smtp.dat") : QStringLiteral("setup.dat");
    QByteArray bytes = written(workspace, command, settings, fileName);
    QCOMPARE(bytes.size(), 720);
    // Removes the original, so that the card holds the content only under the name being tested.
    // When both names are the same, writeFile() below puts it back.
    QVERIFY(QFile::remove(QDir(workspace.card()).filePath(fileName)));
    if (damaged)
        bytes[0] = char(bytes[0] ^ 0x5A); // record 0, which holds no text
    workspace.writeFile(QStringLiteral("card/") + storedAs, bytes);
    const QString path = QDir(workspace.card()).filePath(storedAs);

    const CliResult text = workspace.run({QStringLiteral("inspect"), path});
    const CliResult json =
        workspace.run({QStringLiteral("inspect"), path, QStringLiteral("--json")});
    for (const QString& secret : secrets) {
        QVERIFY2(!text.out.contains(secret), qPrintable(text.out));
        QVERIFY2(!json.out.contains(secret), qPrintable(json.out));
    }
    const QJsonObject file = inspectObject(json);
    // A row without an expected problem stands for a valid file, so the same column decides the
    // valid flag and the exit code.
    QCOMPARE(file.value(QStringLiteral("valid")).toBool(), problem.isEmpty());
    QCOMPARE(text.exitCode, problem.isEmpty() ? 0 : 4);
    QVERIFY2(file.value(QStringLiteral("problem")).toString().contains(problem),
             qPrintable(json.out));
    // For an intact file the kind must follow the content even when the name says otherwise:
    // smtp.dat stored as setup.dat is still reported as smtp.dat.
    if (!damaged)
        QCOMPARE(file.value(QStringLiteral("kind")).toString(), fileName);
}

// A text field holding an escape sequence reaches the terminal as visible text, never as a
// sequence the terminal would act on. JSON output escapes it its own way.
void TestInspect::controlCharactersEscaped() {
    CliWorkspace workspace;
    // The literal is split on purpose: a hexadecimal escape runs on as long as hex digits follow,
    // so \x07 directly before the b would be read as one longer escape.
    const QString hostile = QStringLiteral("a\x1b]0;owned\x07"
                                           "b@example.org");
    QByteArray bytes = m_valid.value(QStringLiteral("smtp.dat"));
    // Record 10 (the recipient) rewritten with the hostile text, checksum mended so the file
    // is valid: only the printing is under test.
    SetupRecord recipient = textRecord(hostile, "IBM437");
    // The record has to be scrambled before it goes in among the stored bytes, which
    // readStoredRecords() then reads back.
    scrambleRecord(recipient);
    // Record 10 starts at 10 times 60, and 60 bytes replace 60, so the records after it stay where
    // they are.
    bytes.replace(600, 60, QByteArray(reinterpret_cast<const char*>(recipient.data()), 60));
    QString error;
    // At this point the checksum still belongs to the old text, so this call has to accept the
    // file for the records to be built anew with a matching sum.
    const auto stored = readStoredRecords(bytes, &error);
    QVERIFY2(stored, qPrintable(error));
    bytes = buildRecordFile(stored->records, kSmtpAddend);
    workspace.writeFile(QStringLiteral("card/smtp.dat"), bytes);

    const CliResult text = workspace.run({QStringLiteral("inspect"), workspace.card()});
    QCOMPARE(text.exitCode, 0);
    QVERIFY2(!text.out.contains(QChar(0x1b)) && !text.out.contains(QChar(0x07)),
             qPrintable(text.out));
    // Each control character comes out as four visible ones, a backslash, an x and two digits, and
    // the text around them is unchanged.
    QVERIFY2(text.out.contains(QStringLiteral("a\\x1b]0;owned\\x07b@example.org")),
             qPrintable(text.out));
    const CliResult json =
        workspace.run({QStringLiteral("inspect"), workspace.card(), QStringLiteral("--json")});
    // The raw character must not appear in the JSON either, yet parsing has to give back the exact
    // text: the escaping may change how the value is written, not what it is.
    QVERIFY(!json.out.contains(QChar(0x1b)));
    QCOMPARE(inspectedValue(inspectObject(json), QStringLiteral("recipient")), hostile);
}

// A write killed half way leaves its temporary file; inspect of the folder says so, without
// counting it as an invalid camera file.
void TestInspect::leftoverTemporaryMentioned_data() {
    QTest::addColumn<QString>("leftover");
    QTest::newRow("the name of earlier versions") << QStringLiteral("setup.dat.tmp");
    QTest::newRow("a name a writer drew") << QStringLiteral("setup.dat.00c0ffee12345678.tmp");
}
void TestInspect::leftoverTemporaryMentioned() {
    QFETCH(QString, leftover);
    CliWorkspace workspace;
    workspace.writeFile(QStringLiteral("card/setup.dat"),
                        m_valid.value(QStringLiteral("setup.dat")));
    // The content is arbitrary and of no valid size, so the leftover has to be recognised by its
    // name.
    workspace.writeFile(QStringLiteral("card/") + leftover, QByteArray(300, 'p'));
    const CliResult text = workspace.run({QStringLiteral("inspect"), workspace.card()});
    // The valid setup.dat alone decides the exit code, so the leftover doesn't turn success into
    // 4.
    QCOMPARE(text.exitCode, 0);
    QVERIFY2(text.out.contains(leftover + QStringLiteral(": left over from an interrupted write")),
             qPrintable(text.out));
    const CliResult json = workspace.run({QStringLiteral("inspect"), workspace.card(),
                                          QStringLiteral("--json"), QStringLiteral("--compact")});
    const QStringList lines = json.out.trimmed().split(QLatin1Char('\n'));
    // One line for setup.dat and one for the leftover, in that order: the next line relies on the
    // leftover being second.
    QCOMPARE(lines.size(), 2);
    const QJsonObject leftoverFile = QJsonDocument::fromJson(lines.at(1).toUtf8()).object();
    QVERIFY(leftoverFile.value(QStringLiteral("leftover")).toBool());
    // Only the end is compared, because the reported path may include the folder.
    QVERIFY(leftoverFile.value(QStringLiteral("path")).toString().endsWith(leftover));
}

// Devices and pipes are refused at once: /dev/zero would be read until memory runs out and a
// pipe would wait for a writer for ever.
void TestInspect::onlyRegularFilesRead_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("device") << deviceFile();
    // A placeholder, because the pipe is created in the workspace of the test itself and has no
    // path yet when the rows are built.
    QTest::newRow("pipe") << QStringLiteral("{pipe}");
}

void TestInspect::onlyRegularFilesRead() {
    QFETCH(QString, path);
    CliWorkspace workspace;
    // Created before the path is filled in and kept until the end of the test, so it exists while
    // the command runs.
    const PipeWithoutWriter pipe(workspace.card(), QStringLiteral("pipe"));
    QVERIFY(pipe.isCreated());
    // The device row has no placeholder and passes through unchanged. The pipe is made in that row
    // too, but isn't inspected there.
    path.replace(QStringLiteral("{pipe}"), pipe.path());
    const CliResult result = workspace.run({QStringLiteral("inspect"), path});
    QVERIFY(!result.crashed);
    // Both are refused as files that aren't valid, with the same exit code as a damaged one.
    QCOMPARE(result.exitCode, 4);
    QVERIFY2(result.out.contains(QStringLiteral("not a regular file")), qPrintable(result.out));
}

QTEST_GUILESS_MAIN(TestInspect)
#include "test_read_command.moc"
