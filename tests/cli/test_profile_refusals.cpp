// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/camera_profile.h"
#include "fixtures/cli_runner.h"
#include "fixtures/problem_text.h"
#include "fixtures/profile_dialogs.h"
#include "mms/mms_profile.h"
#include "smtp/smtp_profile.h"

// What a dialog refuses to open as a profile, with a message that says why, leaving its values
// as they were; and the hand-written settings files it still takes.
class TestProfileRefusals : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Qt Test pairs the slots by name: the one ending in _data fills the table, then the other
    // runs once for each row.
    void refused_data();
    void refused();
    void accepted_data();
    void accepted();
    void commandLineRefusesAnotherKind_data();
    void commandLineRefusesAnotherKind();
    void commandLineShowsWhatItRefuses_data();
    void commandLineShowsWhatItRefuses();
};

namespace {
// `reasons`: the parts of the message, separated by "|".
void addRow(const char* name, const char* command, int model, const char* json,
            const char* reasons) {
    // The values must follow the order of the columns in refused_data(). A text without "|"
    // becomes a list of one part; with it, each part is looked for on its own, in no set order.
    QTest::newRow(name) << QString::fromLatin1(command) << model << QByteArray(json)
                        << QString::fromUtf8(reasons).split(QLatin1Char('|'));
}
} // namespace

// Each row is one profile text and the dialog it is opened in. The rows go from texts that are no
// JSON object, through a wrong kind and unknown keys, to single values a field does not take.
void TestProfileRefusals::refused_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("model");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("reasons");
    addRow("not JSON", "menu", 4, R"({"mode": "Video")", "is not valid JSON");
    addRow("empty file", "menu", 4, "", "is not valid JSON");
    addRow("a list", "menu", 4, R"(["mode", "Video"])", "must hold one JSON object");
    addRow("MMS profile in the camera dialog", "menu", 4, R"({"profile": "mms", "mode": "auto"})",
           "is a profile of the MMS dialog (velltarn mms), not of the camera dialog");
    addRow("camera profile in the e-mail dialog", "smtp", 4,
           R"({"mode": "Video", "profile": "menu"})",
           "is a profile of the camera dialog (velltarn menu), not of the e-mail dialog");
    addRow("e-mail profile in the MMS dialog", "mms", 4,
           R"({"country": "Italy", "profile": "smtp"})",
           "is a profile of the e-mail dialog (velltarn smtp), not of the MMS dialog");
    addRow("unknown kind", "menu", 4, R"({"profile": "photos"})", "names no known kind");
    addRow("kind not a text", "menu", 4, R"({"profile": 1})", "names no known kind");
    addRow("unknown key", "menu", 4, R"({"profile": "menu", "colour": "red"})",
           "unknown key \"colour\"");
    addRow("key the model's dialog lacks", "menu", 9, R"({"side-pir": "On"})",
           "side-pir: this dialog has no such setting");
    // Two parts, because the message has more text between the key and the reason, which this row
    // leaves open.
    addRow("another model's password", "menu", 4, R"({"wireless-password": "1234"})",
           "wireless-password: |has no such setting");
    addRow("value not in its list", "menu", 4, R"({"mode": "Panorama"})",
           "mode: \"Panorama\" is not one of");
    // 61 is the first number above the range, so a limit that is off by one shows up here.
    addRow("number out of range", "menu", 4, R"({"video-length": 61})", "1..60");
    addRow("true as a value", "menu", 4, R"({"pictures": true})",
           "has a value for \"pictures\" that is neither a text nor a whole number");
    addRow("fraction", "menu", 4, R"({"pictures": 1.5})", "neither a text nor a whole number");
    // Qt reads a whole number beyond 2^53 as 0, which the interval would take.
    addRow("number beyond whole numbers", "menu", 4,
           R"({"interval-unit": "Second", "interval": 1e20})", "\"interval\"");
    // The lowest interval depends on the unit, so the number has to be checked together with
    // interval-unit: 0 is refused for minutes.
    addRow("interval the minute unit does not take", "menu", 4,
           R"({"interval-unit": "Minute", "interval": 0})", "interval: 0 is outside 1..60");
    addRow("network value in auto mode", "mms", 4,
           R"({"mode": "auto", "apn-type": "APN", "url": "http://mms.x"})",
           "url: in auto mode the operator directory gives it");
    addRow("country in manual mode", "mms", 4, R"({"mode": "manual", "country": "Italy"})",
           "country: chosen in auto mode only");
    addRow("unknown operator", "smtp", 4,
           R"({"mode": "auto", "country": "Italy", "operator": "Nobody"})",
           "operator: \"Nobody\" is neither");
    // The server name is 41 characters long, one more than the field takes.
    addRow("text too long", "smtp", 4, R"({"server": "smtp.a-very-long-mail-server-name.example"})",
           "server: the value has 41 characters; the field takes at most 40");
    // The language and display mode are good values in themselves. As the profile is refused for
    // its mode, neither may reach the context, which refused() checks against 5 and 7.
    addRow("a language and display mode, then a value refused", "menu", 4,
           R"({"language": 3, "tv-mode": 2, "mode": "Panorama"})",
           "mode: \"Panorama\" is not one of");
    addRow("display mode beyond one byte", "mms", 4, R"({"tv-mode": 256})",
           "has a value for \"tv-mode\" that is not a display mode 0..255");
    // 13 digits against the 12 of the domestic type: the limit comes from another key of the same
    // profile.
    addRow("phone too long for its type", "mms", 4,
           R"({"phone": "0123456789012", "phone-type": "domestic"})",
           "The max allowable number of digits phone 12!");
    // The camera's texts end at the first NUL: what follows would be lost without a word.
    const QByteArray rawNul = QByteArray(R"({"phone": "0170)") + '\0' + QByteArray(R"(1234567"})");
    // Added without addRow(), which takes a plain C string: that would end at the NUL and the row
    // would test a cut-off text instead.
    QTest::newRow("a NUL byte in a value")
        << "mms" << 4 << rawNul << QStringList{"phone: the value holds a NUL character"};
    // In a raw string the backslash stays as written, so the JSON parser, not the compiler, turns
    // the escape into a NUL.
    addRow("a NUL written as an escape", "smtp", 4, R"({"server": "smtp\u0000.example.org"})",
           "server: the value holds a NUL character");
    addRow("a NUL in a key", "menu", 4, R"({"mode\u0000": "video"})", "unknown key \"mode\\x00\"");
    // Keys and values are quoted with the characters that would act shown as escapes.
    addRow("a direction mark in a key", "mms", 4, R"({"ph\u202Eone": "0170"})",
           "unknown key \"ph\\u202Eone\"");
    addRow("a terminal escape in a value", "menu", 4, R"({"mode": "\u001b[2Jvideo"})",
           "mode: \"\\x1b[2Jvideo\" is not one of");
    addRow("a line break in a number", "menu", 4, R"({"video-length": "1\n2"})",
           "video-length: \"1\\x0a2\" is not a whole number");
}

void TestProfileRefusals::refused() {
    QFETCH(QString, command);
    QFETCH(int, model);
    QFETCH(QByteArray, json);
    QFETCH(QStringList, reasons);
    // The body is a template over the draft type, so the same checks serve the camera, MMS and
    // e-mail dialogs; the command picks the type.
    forDialog(command, [&]<typename Draft>() {
        // The dialog as a user has filled it in, which a refused profile must leave alone.
        const auto filled = filledIn<Draft>(model, kManualMode, false);
        QVERIFY(filled);
        // Work on a copy: the filled-in draft stays untouched as the measure for the comparisons
        // at the end.
        Draft draft = *filled;
        // The camera language and display mode the window writes, which it must keep too.
        ProfileContext context{5, 7};
        // 5 and 7 differ from the values the rows give, so a language or display mode taken over
        // from a refused profile cannot go unnoticed.
        const auto problem = openProfile(json, draft, context);
        QVERIFY(problem);
        QCOMPARE(context.cameraLanguage, std::optional(5));
        QCOMPARE(context.displayMode, std::optional(7));
        for (const QString& reason : reasons)
            QVERIFY2(problemText(problem).contains(reason), qPrintable(problemText(problem)));
        // Compared twice, as the file the dialog would generate and as the profile it would save
        // with passwords, so that a change seen in only one of them still fails the test.
        QCOMPARE(DialogKind<Draft>::generated(draft), DialogKind<Draft>::generated(*filled));
        QCOMPARE(profileJson(profileOf(draft, true)), profileJson(profileOf(*filled, true)));
    });
}

void TestProfileRefusals::accepted_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    const auto add = [](const char* name, const char* command, const char* json, const char* key,
                        const char* value) {
        QTest::newRow(name) << QString::fromLatin1(command) << QByteArray(json)
                            << QString::fromLatin1(key) << QString::fromUtf8(value);
    };
    // A profile that names no kind is taken for the dialog it is opened in.
    add("hand-written, without a kind", "menu", R"({"mode": "video"})", "mode", "video");
    // Spaces around a key and the case of key and kind do not count; otherwise " Profile " would
    // be refused as an unknown key.
    add("kind in capitals", "menu", R"({" Profile ": "MENU", "mode": "video"})", "mode", "video");
    add("number as a text", "menu", R"({"video-length": "12"})", "video-length", "12");
    // 12.0 is a whole number in value and is taken as 12, while 1.5 is refused in refused_data().
    add("whole number written with a fraction", "menu", R"({"video-length": 12.0})", "video-length",
        "12");
    // The index is only another way to write the entry: read back from the draft, the country
    // appears under its name.
    add("country by its index", "smtp", R"({"profile": "smtp", "country": "16"})", "country",
        "Italy");
    add("operator in any case", "smtp", R"({"country": "Italy", "operator": "wind"})", "operator",
        "WIND");
}

// Opened onto the values the dialog of model 4 opens with.
void TestProfileRefusals::accepted() {
    QFETCH(QString, command);
    QFETCH(QByteArray, json);
    QFETCH(QString, key);
    QFETCH(QString, value);
    forDialog(command, [&]<typename Draft>() {
        Draft draft = DialogKind<Draft>::opening(4);
        ProfileContext context;
        const auto problem = openProfile(json, draft, context);
        QVERIFY2(!problem, qPrintable(problemText(problem)));
        // The draft is turned into a profile again to read the value. Numbers become text on the
        // way, so 12 compares equal to "12", and a key that is absent gives an empty text and
        // fails.
        QCOMPARE(profileOf(draft, true).value(key).toVariant().toString(), value);
    });
}

void TestProfileRefusals::commandLineRefusesAnotherKind_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("profileKind");
    QTest::addColumn<QString>("named");
    QTest::newRow("MMS profile for menu") << "menu"
                                          << "mms"
                                          << "the MMS dialog";
    QTest::newRow("camera profile for smtp") << "smtp"
                                             << "menu"
                                             << "the camera dialog";
    QTest::newRow("e-mail profile for mms") << "mms"
                                            << "smtp"
                                            << "the e-mail dialog";
}

// `velltarn` reads the kind a dialog writes into a profile and refuses one for another command,
// leaving the card alone.
void TestProfileRefusals::commandLineRefusesAnotherKind() {
    QFETCH(QString, command);
    QFETCH(QString, profileKind);
    QFETCH(QString, named);
    CliWorkspace workspace;
    // The profile holds nothing but its kind, so no other key can be the cause of the refusal.
    workspace.writeFile(QStringLiteral("profile.json"),
                        QStringLiteral("{\"profile\": \"%1\"}").arg(profileKind).toUtf8());
    // Taken after the profile is written, so that the file the test itself adds does not count as
    // a change.
    const auto before = workspace.snapshot();
    const CliResult result = workspace.run(
        {command, QStringLiteral("--model"), QStringLiteral("4"), QStringLiteral("--out"),
         workspace.card(), QStringLiteral("--config"), workspace.config(),
         QStringLiteral("--settings"), workspace.path(QStringLiteral("profile.json"))});
    QCOMPARE(result.exitCode, 2);
    // Both values go into one arg() call, which fills the places in a single pass: a "%2" inside
    // the path would not be taken for a place.
    QVERIFY2(result.err.contains(QStringLiteral("--settings: \"%1\" is a profile of %2")
                                     .arg(workspace.path(QStringLiteral("profile.json")), named)),
             qPrintable(result.err));
    QCOMPARE(workspace.snapshot(), before);
}

void TestProfileRefusals::commandLineShowsWhatItRefuses_data() {
    QTest::addColumn<QString>("command");
    // Each row fills either this column or the next, so the refused text has just one way in.
    QTest::addColumn<QByteArray>("json"); // the --settings file; none when empty
    QTest::addColumn<QString>("set");     // a --set argument; none when empty
    QTest::addColumn<QString>("reason");
    QTest::newRow("a NUL byte in a profile's value")
        << "mms" << QByteArray(R"({"phone": "0170)") + '\0' + QByteArray(R"(1234567"})")
        << QString() << "phone: the value holds a NUL character";
    QTest::newRow("a direction mark in a profile's key")
        << "mms" << QByteArray(R"({"ph\u202Eone": "0170"})") << QString()
        << "unknown key \"ph\\u202Eone\"";
    // The compiler puts the real escape character into this argument; "[" is no hex digit, so the
    // \x escape ends before it.
    QTest::newRow("a terminal escape in a --set value")
        << "menu" << QByteArray() << QStringLiteral("mode=\x1b[2Jvideo")
        << "mode: \"\\x1b[2Jvideo\" is not one of";
    // Unlike the raw string of the profile row above, this literal holds the direction mark
    // itself, as an argument has no JSON parser to decode it.
    QTest::newRow("a direction mark in a --set key")
        << "menu" << QByteArray() << QStringLiteral("mo\u202Ede=video")
        << "unknown key \"mo\\u202Ede\"";
}

// What the tool refuses reaches the terminal with the characters that would act there shown as
// escapes, and the card stays as it was.
void TestProfileRefusals::commandLineShowsWhatItRefuses() {
    QFETCH(QString, command);
    QFETCH(QByteArray, json);
    QFETCH(QString, set);
    QFETCH(QString, reason);
    CliWorkspace workspace;
    QStringList arguments{
        command,          QStringLiteral("--model"),  QStringLiteral("4"), QStringLiteral("--out"),
        workspace.card(), QStringLiteral("--config"), workspace.config()};
    // An empty array means that --settings is left off altogether, not that an empty file is
    // passed, which would be refused as invalid JSON.
    if (!json.isEmpty()) {
        workspace.writeFile(QStringLiteral("profile.json"), json);
        arguments << QStringLiteral("--settings") << workspace.path(QStringLiteral("profile.json"));
    }
    if (!set.isEmpty())
        arguments << QStringLiteral("--set") << set;
    const auto before = workspace.snapshot();
    const CliResult result = workspace.run(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(reason), qPrintable(result.err));
    // Finding the escaped form is not enough, since the raw character could stand elsewhere in the
    // output too. None of the three may appear anywhere in it, whichever one the row uses.
    for (const QChar acting : {QChar(u'\0'), QChar(u'\x1b'), QChar(u'\u202E')})
        QVERIFY2(!result.err.contains(acting), qPrintable(result.err));
    QCOMPARE(workspace.snapshot(), before);
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestProfileRefusals)
#include "test_profile_refusals.moc"
