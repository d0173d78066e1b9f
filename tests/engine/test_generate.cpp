// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/camera_layout.h"
#include "camera/menu_file.h"
#include "common/catalogue.h"
#include "common/languages.h"
#include "mms/mms_fields.h"
#include "mms/setup_file.h"
#include "mms/setup_format.h"
#include "network/operator_directory.h"
#include "smtp/smtp_fields.h"
#include "smtp/smtp_file.h"
#include "smtp/smtp_format.h"

#include <QTest>

// Generate of the three files: what a text record holds whole, the refusal of a text it would
// cut short (at the exact byte boundary, on a single-byte and on the Chinese code page), and
// the order of the refusals.

namespace {
// Each of these characters takes two bytes, so a text made of them alone steps from 56 bytes (28
// characters) to 58 (29). The odd count of 57 needs a single-byte letter added.
const QChar kZhong(0x4e2d); // 中: two bytes in GBK

QString chinese(int count) {
    return QString(count, kZhong);
}

// A form that Generate accepts as it stands. A test changes the one or two fields it is about, so
// a refusal can be traced to that change. The account is left unset here, and the tests fill it
// when they need an overlong text.
MmsForm manualMmsForm() {
    MmsForm form;
    form.mode = kManualMode;
    form.phone = QStringLiteral("12345678");
    form.url = QStringLiteral("http://mms.example/");
    form.apn = QStringLiteral("mms");
    form.gateway = QStringLiteral("10.0.0.1");
    form.port = QStringLiteral("80");
    return form;
}

// The e-mail counterpart: every text the Manual-mode checks are shown to need is filled. Clearing
// the server alone is enough to be refused, which checksComeBeforeTheTextLength relies on.
SmtpForm manualSmtpForm() {
    SmtpForm form;
    form.mode = kManualMode;
    form.apn = QStringLiteral("internet");
    form.smtpServer = QStringLiteral("smtp.example.com");
    form.smtpPort = QStringLiteral("25");
    form.senderEmail = QStringLiteral("camera@example.com");
    form.senderPassword = QStringLiteral("secret");
    form.recipientEmail = QStringLiteral("me@example.org");
    return form;
}

// Linear search by key. The result points into `fields`, so that list has to outlive its use. An
// unknown key gives null, and generateWith dereferences the result at once, so a test row must
// name a key that exists in its file's field list.
template <typename Field> const Field* fieldOfKey(const QList<Field>& fields, const QString& key) {
    for (const Field& field : fields) {
        if (QLatin1String(field.key) == key)
            return &field;
    }
    return nullptr;
}

// Generate of `file` ("mms" or "smtp") with `text` in the field `key`, and the record that
// field is written to.
GenerateResult generateWith(const QString& file, const QString& key, const QString& text,
                            int* record, const QByteArray& codePage) {
    // Any name other than "mms" falls through to the e-mail file, so a misspelt name in a row
    // would run the wrong generator instead of failing.
    if (file == QLatin1String("mms")) {
        MmsForm form = manualMmsForm();
        const MmsField* field = fieldOfKey(mmsFields(), key);
        // `->` binds tighter than `.*`, so this reads the member pointer `field->text` first and
        // then applies it to the form. One row can thus fill any text field by its key, without a
        // branch for each field.
        form.*field->text = text;
        *record = field->record;
        return generateSetupFile(mmsLayoutForModel(3), form, {2, 0, codePage}, kManualModeNetwork);
    }
    SmtpForm form = manualSmtpForm();
    const SmtpField* field = fieldOfKey(smtpFields(), key);
    form.*field->text = text;
    *record = field->record;
    return generateSmtpFile(smtpLayoutForModel(4), form, 2, codePage);
}

// Models are numbered from 1, which leaves 0 free to mean that none has an editable clock. The
// caller checks for 0 before asking for a layout.
int clockEditableModel() {
    for (int model = 1; model <= kModelCount; ++model) {
        if (cameraLayoutForModel(model).clockEditable)
            return model;
    }
    return 0;
}

// Generate in Auto mode with the operator `operatorIndex` of `country` (for e-mail: of the GPRS
// country position).
GenerateResult generateAuto(const QString& file, int country, int operatorIndex) {
    if (file == QLatin1String("mms")) {
        MmsForm form = manualMmsForm();
        // Only the mode and the operator's position change. The Manual-mode URL and APN stay in
        // the form, so a refusal for an operator without settings also shows that these leftovers
        // are not written in place of the missing ones.
        form.mode = kAutoMode;
        form.country = country;
        form.operatorIndex = operatorIndex;
        return generateSetupFile(mmsLayoutForModel(3), form, {2, 0, "IBM437"}, kManualModeNetwork);
    }
    SmtpForm form = manualSmtpForm();
    form.mode = kAutoMode;
    // The same number can mean another country than in the MMS branch, because the two files use
    // separate country lists. A position must come from the list of the file it is used with.
    form.country = country;
    form.operatorIndex = operatorIndex;
    return generateSmtpFile(smtpLayoutForModel(4), form, 2, "IBM437");
}

// The text records of a written file at `indexes`.
QStringList writtenTexts(const GenerateResult& result, const QList<int>& indexes) {
    // A refusal and a file that cannot be decoded both give an empty list, so callers have to
    // check the size before they take an element.
    const auto* bytes = std::get_if<QByteArray>(&result);
    if (!bytes)
        return {};
    const auto decoded = readStoredRecords(*bytes, nullptr);
    if (!decoded)
        return {};
    QStringList texts;
    // The texts come back in the order of `indexes`, not in record order. They are decoded as
    // IBM437 because generateAuto writes with that code page.
    for (int index : indexes)
        texts << recordText(decoded->records.at(index), "IBM437");
    return texts;
}
} // namespace

// Qt Test runs each private slot as a test. A slot with a companion ending in `_data` runs once
// for each row the companion adds, and a failing check ends that row only, not the rows after it.
class TestGenerate : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void textRecordHoldsTextWhole_data() {
        // The column names and types have to match the QFETCH lines of the test itself: they are
        // looked up by name at run time, so a mismatch shows only when the test runs.
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");

        QTest::newRow("empty") << QByteArray("IBM437") << QString() << true;
        QTest::newRow("IBM437: 56 bytes, the last that fits")
            << QByteArray("IBM437") << QString(56, QLatin1Char('a')) << true;
        QTest::newRow("IBM437: 57 bytes, the first the count overwrites")
            << QByteArray("IBM437") << QString(57, QLatin1Char('a')) << false;
        // With its closing zero this text would take 60 bytes, yet it is refused like the one of
        // 57: the limit is 56 bytes of text, wherever the zero would land.
        QTest::newRow("IBM437: 59 bytes, zero at the last byte")
            << QByteArray("IBM437") << QString(59, QLatin1Char('a')) << false;
        QTest::newRow("GBK: 28 Chinese characters, 56 bytes")
            << QByteArray("GBK") << chinese(28) << true;
        // This is only 29 characters, far fewer than the 56 letters accepted above. It is refused
        // because the limit counts bytes in the code page: 28 x 2 + 1 = 57.
        QTest::newRow("GBK: 28 Chinese characters and a letter, 57 bytes")
            << QByteArray("GBK") << chinese(28) + QLatin1Char('a') << false;
        QTest::newRow("GBK: 29 Chinese characters, 58 bytes")
            << QByteArray("GBK") << chinese(29) << false;
        QTest::newRow("GBK: 30 Chinese characters, 60 bytes")
            << QByteArray("GBK") << chinese(30) << false;
    }

    void textRecordHoldsTextWhole() {
        QFETCH(QByteArray, codePage);
        QFETCH(QString, text);
        QFETCH(bool, fits);
        // The predicate is checked for every row, but the round trip below only for texts that
        // fit. Writing and reading must use the same code page, or the two-byte characters would
        // not come back as they were.
        QCOMPARE(fitsTextRecord(text, codePage), fits);
        // What fits is read back whole from its record.
        if (fits)
            QCOMPARE(recordText(textRecord(text, codePage), codePage), text);
    }

    // The same byte boundary, now through the whole of Generate. These rows show that both
    // generators apply the limit and that the refusal names the right field.
    void unstorableTextIsRefused_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        // This is the English label used in the message, not the key: the key "server" is shown as
        // "Smtp Server" and "sender-password" as "Password".
        QTest::addColumn<QString>("refusedLabel"); // empty: written whole

        const QByteArray ibm437("IBM437");
        const QByteArray gbk("GBK");
        const QString mms = QStringLiteral("mms");
        const QString smtp = QStringLiteral("smtp");
        const QString url = QStringLiteral("url");
        QTest::newRow("mms IBM437: URL of 50, the field's limit")
            << mms << ibm437 << url << QString(50, QLatin1Char('u')) << QString();
        // This is six characters over the field's own limit of 50 and is still written whole:
        // Generate goes by what the record can hold, not by what the input field takes.
        QTest::newRow("mms IBM437: URL of 56 bytes")
            << mms << ibm437 << url << QString(56, QLatin1Char('u')) << QString();
        QTest::newRow("mms IBM437: URL of 57 bytes")
            << mms << ibm437 << url << QString(57, QLatin1Char('u')) << QStringLiteral("URL");
        QTest::newRow("mms GBK: Account of 56 bytes")
            << mms << gbk << QStringLiteral("account") << chinese(28) << QString();
        QTest::newRow("mms GBK: Account of 57 bytes")
            << mms << gbk << QStringLiteral("account") << chinese(28) + QLatin1Char('a')
            << QStringLiteral("Account");
        QTest::newRow("mms GBK: Account of 58 bytes")
            << mms << gbk << QStringLiteral("account") << chinese(29) << QStringLiteral("Account");
        QTest::newRow("mms GBK: APN, which has no label of its own")
            << mms << gbk << QStringLiteral("apn") << chinese(29) << QStringLiteral("APN");
        QTest::newRow("smtp IBM437: server of 56 bytes")
            << smtp << ibm437 << QStringLiteral("server") << QString(56, QLatin1Char('s'))
            << QString();
        QTest::newRow("smtp IBM437: server of 57 bytes")
            << smtp << ibm437 << QStringLiteral("server") << QString(57, QLatin1Char('s'))
            << QStringLiteral("Smtp Server");
        QTest::newRow("smtp GBK: sender password of 56 bytes")
            << smtp << gbk << QStringLiteral("sender-password") << chinese(28) << QString();
        QTest::newRow("smtp GBK: sender password of 58 bytes")
            << smtp << gbk << QStringLiteral("sender-password") << chinese(29)
            << QStringLiteral("Password");
    }

    void unstorableTextIsRefused() {
        QFETCH(QString, file);
        QFETCH(QByteArray, codePage);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QString, refusedLabel);
        // generateWith sets this before it generates, so it is known for a refused text too. Only
        // the branch for written files uses it.
        int record = 0;
        const GenerateResult result = generateWith(file, key, text, &record, codePage);
        if (refusedLabel.isEmpty()) {
            const auto* bytes = std::get_if<QByteArray>(&result);
            // QVERIFY returns from the test when it fails, so the lines below dereference the
            // pointer only when a file was really written.
            QVERIFY(bytes);
            const auto decoded = readStoredRecords(*bytes, nullptr);
            QVERIFY(decoded);
            // A file alone is not enough: the text must be found whole in the record that belongs
            // to its field, which would expose a cut text or one stored in another record.
            QCOMPARE(recordText(decoded->records.at(record), codePage), text);
            return;
        }
        const auto* refusal = std::get_if<GenerateRefusal>(&result);
        QVERIFY(refusal);
        // The refusal carries the field's key, while its message carries the label. A 57-byte
        // "server" gives the key "server" and a message that begins with "Smtp Server" in quotes.
        QCOMPARE(refusal->field, key);
        QCOMPARE(refusal->message.english(),
                 QStringLiteral("\"%1\" is too long for the camera to store. Please shorten it.")
                     .arg(refusedLabel));
    }

    // The refusal names the field in the language it is shown in.
    void refusalNamesTheFieldInTheLanguageShown_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("Chinese") << 1 << QStringLiteral("“帐号”太长，相机无法保存，请缩短。");
        QTest::newRow("German") << 3
                                << QStringLiteral(
                                       "„Konto“ ist zu lang für die Kamera. Bitte kürzen Sie den "
                                       "Eintrag.");
    }
    void refusalNamesTheFieldInTheLanguageShown() {
        QFETCH(int, language);
        QFETCH(QString, message);
        int record = 0;
        // 29 characters are 58 bytes in GBK, two over the limit, so this is refused for its length
        // whatever language is asked for afterwards.
        const GenerateResult result = generateWith(QStringLiteral("mms"), QStringLiteral("account"),
                                                   chinese(29), &record, "GBK");
        const auto* refusal = std::get_if<GenerateRefusal>(&result);
        QVERIFY(refusal);
        // The language is chosen only when the message is read, not when the file is generated.
        // The label inside must be translated with the sentence, so "Account" becomes "Konto" in
        // German.
        QCOMPARE(refusal->message.forLanguage(language), message);
    }

    // The window's checks come first; the text is looked at once they pass.
    void checksComeBeforeTheTextLength_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("mms: short phone") << QStringLiteral("mms") << "Phone No. Error(01)";
        QTest::newRow("smtp: no server") << QStringLiteral("smtp") << "Smtp Server";
    }

    // Both forms are wrong in two ways, with a value the checks reject and a text of 58 bytes. The
    // message that comes back therefore shows which test ran first.
    void checksComeBeforeTheTextLength() {
        QFETCH(QString, file);
        QFETCH(QString, message);
        GenerateResult result;
        if (file == QLatin1String("mms")) {
            MmsForm form = manualMmsForm();
            form.phone = QStringLiteral("1234");
            form.account = chinese(29);
            result =
                generateSetupFile(mmsLayoutForModel(3), form, {2, 0, "GBK"}, kManualModeNetwork);
        } else {
            SmtpForm form = manualSmtpForm();
            form.smtpServer.clear();
            form.senderPassword = chinese(29);
            result = generateSmtpFile(smtpLayoutForModel(4), form, 2, "GBK");
        }
        const auto* refusal = std::get_if<GenerateRefusal>(&result);
        QVERIFY(refusal);
        QCOMPARE(refusal->message.english(), message);
        // A refusal from these checks leaves the field empty, unlike the refusal for length, which
        // carries the field's key. Code that reads `field` has to expect both.
        QVERIFY(refusal->field.isEmpty());
    }

    // Auto mode's directory values are written; the form handed in keeps its own texts.
    void autoModeWritesTheDirectoryValues() {
        MmsForm form = manualMmsForm();
        form.mode = kAutoMode;
        // With the form's own URL emptied, a URL found in the written record can only have come
        // from the directory.
        form.url.clear();
        const GenerateResult result =
            generateSetupFile(mmsLayoutForModel(3), form, {2, 0, "IBM437"}, kManualModeNetwork);
        const auto* bytes = std::get_if<QByteArray>(&result);
        QVERIFY(bytes);
        const auto decoded = readStoredRecords(*bytes, nullptr);
        QVERIFY(decoded);
        QVERIFY(!recordText(decoded->records.at(SetupText::Url), "IBM437").isEmpty());
        // In Auto mode the network afterwards is the pair the form holds, 0 and 0 here because the
        // test never sets them. A Manual-mode form gives kManualModeNetwork instead.
        QCOMPARE(networkAfterGenerate(form, kManualModeNetwork), (ChosenNetwork{0, 0}));
        QCOMPARE(networkAfterGenerate(manualMmsForm(), kManualModeNetwork), kManualModeNetwork);
    }

    // Auto mode copies the operator's settings from the directory; an operator the directory
    // holds none for (or no MMS server) is refused with its name and the way out, never written
    // as a file that cannot send.
    void autoModeNeedsTheOperatorsSettings_data() {
        // Rows name the country and operator by text and the test looks up their positions, so an
        // entry that moves within the directory does not break a row. One that is renamed or
        // removed fails the lookup.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("operatorName");
        QTest::addColumn<bool>("refused");
        QTest::newRow("mms Italy / Vodafone: nothing") << "mms"
                                                       << "Italy"
                                                       << "Vodafone" << true;
        QTest::newRow("mms Netherlands / Vodafone: nothing") << "mms"
                                                             << "Netherlands"
                                                             << "Vodafone" << true;
        QTest::newRow("mms Australia / Vodafone: nothing") << "mms"
                                                           << "Australia"
                                                           << "Vodafone" << true;
        // An APN alone does not make an MMS file complete. The two rows of this kind keep that
        // case apart from operators that have nothing at all.
        QTest::newRow("mms United States / T-Mobile: an APN but no MMS server")
            << "mms"
            << "United States"
            << "T-Mobile" << true;
        QTest::newRow("mms United Kingdom / Vodafone: an APN but no MMS server")
            << "mms"
            << "United Kingdom"
            << "Vodafone" << true;
        QTest::newRow("mms United Kingdom / O2: complete") << "mms"
                                                           << "United Kingdom"
                                                           << "O2" << false;
        QTest::newRow("mms Deutschland / T-Mobile: complete") << "mms"
                                                              << "Deutschland"
                                                              << "T-Mobile" << false;
        QTest::newRow("smtp India / BPL: no APN") << "smtp"
                                                  << "India"
                                                  << "BPL" << true;
        QTest::newRow("smtp Bosnia and Herzegovina / BH TELECOM: no APN")
            << "smtp"
            << "Bosnia and Herzegovina"
            << "BH TELECOM" << true;
        QTest::newRow("smtp Deutschland / Vodafone: complete") << "smtp"
                                                               << "Deutschland"
                                                               << "Vodafone" << false;
    }
    void autoModeNeedsTheOperatorsSettings() {
        QFETCH(QString, file);
        QFETCH(QString, country);
        QFETCH(QString, operatorName);
        QFETCH(bool, refused);
        const bool mms = file == QLatin1String("mms");
        const int countryIndex = (mms ? mmsCountryList(2) : gprsCountryList(2)).indexOf(country);
        // indexOf gives -1 for a name that is not in the list. Stopping here keeps that from being
        // used as a position in the operator lookup below.
        QVERIFY(countryIndex >= 0);
        const int operatorIndex =
            (mms ? mmsOperatorList(2, countryIndex) : gprsOperatorList(2, countryIndex))
                .indexOf(operatorName);
        QVERIFY(operatorIndex >= 0);

        const GenerateResult result = generateAuto(file, countryIndex, operatorIndex);
        const auto* refusal = std::get_if<GenerateRefusal>(&result);
        // This covers both directions: an operator with incomplete settings must be refused, and a
        // complete one must not be.
        QCOMPARE(refusal != nullptr, refused);
        if (!refusal)
            return;
        QCOMPARE(refusal->field, QStringLiteral("operator"));
        const QString english = refusal->message.english();
        // The message has to hold the pair in this form, for example "Vodafone (Italy)", since the
        // same operator name occurs under several countries.
        QVERIFY2(english.contains(operatorName + " (" + country + ")"), qPrintable(english));
        QVERIFY2(english.contains(mms ? "MMS" : "GPRS"), qPrintable(english));
        // The way out is Manual mode, where the user types the settings. Both the English and the
        // Chinese message must mention it.
        QVERIFY2(english.contains("Manual"), qPrintable(english));
        QVERIFY2(refusal->message.forLanguage(kLanguageChinese).contains(QStringLiteral("手动")),
                 qPrintable(refusal->message.forLanguage(kLanguageChinese)));
    }

    // Over the whole directory: every Auto-mode file that is written holds a server and an APN.
    void noAutoModeFileWithoutServerOrApn() {
        // One count runs through both loops, so the total at the end covers the MMS and the GPRS
        // directory together.
        int refused = 0;
        for (int country = 0; country < kCountryCount; ++country) {
            for (int op = 0; op < mmsOperatorCount(country); ++op) {
                const GenerateResult result = generateAuto("mms", country, op);
                const QString where = QStringLiteral("MMS %1/%2").arg(country).arg(op);
                if (std::holds_alternative<GenerateRefusal>(result)) {
                    ++refused;
                    continue;
                }
                const QStringList texts = writtenTexts(result, {SetupText::Url, SetupText::Apn});
                // The size is tested first because writtenTexts gives an empty list for a file it
                // cannot decode, and at() must not be reached then. The order follows the request:
                // URL at 0, APN at 1.
                QVERIFY2(texts.size() == 2 && !texts.at(0).isEmpty() && !texts.at(1).isEmpty(),
                         qPrintable(where));
            }
        }
        for (int position = 0; position < kGprsCountryCount; ++position) {
            for (int op = 0; op < gprsOperatorCount(position); ++op) {
                const GenerateResult result = generateAuto("smtp", position, op);
                const QString where = QStringLiteral("GPRS %1/%2").arg(position).arg(op);
                if (std::holds_alternative<GenerateRefusal>(result)) {
                    ++refused;
                    continue;
                }
                // Only the APN is looked at, as it is what the refused e-mail rows above lack. The
                // server in this form is the one manualSmtpForm filled in.
                const QStringList texts = writtenTexts(result, {SmtpText::Apn});
                QVERIFY2(texts.size() == 1 && !texts.at(0).isEmpty(), qPrintable(where));
            }
        }
        // 29 MMS operators with nothing, 8 more without an MMS server, 2 GPRS without an APN: a
        // directory update that fills or empties entries shows here.
        QCOMPARE(refused, 39);
    }

    // The interval's own check: Generate refuses what the window would have corrected, naming
    // the interval, whoever filled the form.
    void intervalFollowsItsUnit_data() {
        // Unit 0 is seconds and unit 1 is minutes. The lowest interval depends on it: 0 is
        // accepted in seconds, but minutes start at 1.
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("refused");
        QTest::newRow("0 seconds") << 0 << 0 << false;
        QTest::newRow("0 minutes") << 1 << 0 << true;
        QTest::newRow("1 minute") << 1 << 1 << false;
        QTest::newRow("60 minutes") << 1 << 60 << false;
    }
    void intervalFollowsItsUnit() {
        QFETCH(int, unit);
        QFETCH(int, interval);
        QFETCH(bool, refused);
        const CameraLayout layout = cameraLayoutForModel(1);
        CameraForm form = openingForm(layout, ClockReading{}, QString(), QString());
        // The values go straight into the form, past any correction the window would make, so what
        // is tested is Generate's own check.
        form.intervalUnit = unit;
        form.interval = interval;
        const GenerateResult result = generateMenuFile(layout, form, 0, {2, 0}).file;
        const auto* refusal = std::get_if<GenerateRefusal>(&result);
        QCOMPARE(refusal != nullptr, refused);
        if (refusal)
            QCOMPARE(refusal->field, QStringLiteral("interval"));
    }

    void cameraClockTextIsChecked_data() {
        QTest::addColumn<QString>("clockText");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a whole date") << QStringLiteral("06/30/24 23:59:58") << false;
        // The day 31 is valid in other months, so a plain range of 1 to 31 would let this through.
        // Refusing it takes the length of the month into account.
        QTest::newRow("no 31st of June") << QStringLiteral("06/31/24 23:59:58") << true;
        QTest::newRow("minutes missing") << QStringLiteral("06/30/24 23") << true;
    }

    void cameraClockTextIsChecked() {
        QFETCH(QString, clockText);
        QFETCH(bool, refused);
        const int model = clockEditableModel();
        QVERIFY(model != 0);
        const CameraLayout layout = cameraLayoutForModel(model);
        CameraForm form = openingForm(layout, ClockReading{}, QString(), QStringLiteral("0000"));
        // With this format the text is read as month, day, year, which the rows and the two bytes
        // compared below depend on.
        form.dateFormat = 1;
        form.clockText = clockText;
        const MenuGeneration generated = generateMenuFile(layout, form, 0, {2, 0});
        // This refers to a member of `generated`, so the generation is kept in a named variable
        // for as long as the result is used.
        const GenerateResult& result = generated.file;
        if (!refused) {
            const auto* bytes = std::get_if<QByteArray>(&result);
            QVERIFY(bytes);
            // "06/30/24" must give 6 in the second clock byte and 30 in the third. As 30 cannot be
            // a month, a swap of the two would show.
            QCOMPARE(bytes->at(MenuOffset::Clock + 1), char(6));
            QCOMPARE(bytes->at(MenuOffset::Clock + 2), char(30));
            return;
        }
        const auto* refusal = std::get_if<GenerateRefusal>(&result);
        QVERIFY(refusal);
        QCOMPARE(refusal->field, QStringLiteral("clock"));
        // The message must quote the text as it was typed, so the user can see which entry was
        // refused.
        QVERIFY(refusal->message.english().contains(clockText));
    }
};

// This supplies main() with a core application and no GUI, so the tests run without a display. The
// include below it brings in the generated meta-object code that Q_OBJECT needs for a class
// defined in a source file.
QTEST_GUILESS_MAIN(TestGenerate)
#include "test_generate.moc"
