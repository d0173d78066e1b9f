// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/crc16.h"
#include "common/languages.h"
#include "common/text_table.h"
#include "fixtures/form_edits.h"
#include "fixtures/record_bytes.h"
#include "mms/mms_fields.h"
#include "mms/mms_form.h"
#include "mms/mms_layout.h"
#include "mms/operator_lookup.h"
#include "network/operator_directory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks the MMS dialog's rules from its choice lists down to the bytes of setup.dat. A dialog
// kind and a model number give a layout, and that layout decides the length limits, which checks
// checkMmsForm() makes and how buildSetupRecords() writes the form. Most check tests start from a
// correct form, apply small "field=value" edits and compare the first refusal in English and
// Chinese. The later tests look at single record bytes, at the operator lookup that fills the
// network fields before the records are built, and at the checksum of a written file.
Q_DECLARE_METATYPE(MmsDialogKind)

namespace {
using K = MmsDialogKind;

// Builds expected record bytes from plain numbers. Each value is cut to one byte, so callers
// should stay within 0 to 255.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray result;
    for (const int value : values)
        result.append(char(value));
    return result;
}

// Applies "field=value" edits as a user would type them into the dialog.
void edit(MmsForm& form, const QStringList& changes) {
    for (const QString& change : changes) {
        // The names on the left are the test tables' own vocabulary: "international" sets
        // phoneType, for example. A new field must be added here before a table can edit it.
        const bool known = applyEdit({{"phone", &form.phone},
                                      {"recipient2", &form.recipient2},
                                      {"recipient3", &form.recipient3},
                                      {"email", &form.email},
                                      {"url", &form.url},
                                      {"apn", &form.apn},
                                      {"gateway", &form.gateway},
                                      {"port", &form.port},
                                      {"account", &form.account},
                                      {"password", &form.password},
                                      {"remoteHour", &form.remoteHour},
                                      {"mode", &form.mode},
                                      {"international", &form.phoneType}},
                                     change);
        // A misspelt field name fails the test instead of leaving the form unchanged. The macro
        // returns from this helper only, so the calling test still runs on with the edits made so
        // far.
        QVERIFY2(known, qPrintable(change));
    }
}

// Every field filled in correctly, in Manual mode so that every check is made.
MmsForm validForm(int status) {
    // Fields not set here keep the defaults of MmsForm. Among them are the empty second and third
    // recipients and the remote control hour, which is off by default.
    MmsForm form;
    form.mode = 1;
    // The status is left to the caller because it decides, together with the model, whether the
    // SMS rules or the ordinary ones apply.
    form.status = status;
    // Eleven digits are exactly the domestic limit of the MMS dialog, and being digits only they
    // pass the character check as well.
    form.phone = QStringLiteral("13800138000");
    form.email = QStringLiteral("me@example.com");
    form.url = QStringLiteral("http://mmsc.example");
    form.apn = QStringLiteral("cmwap");
    form.gateway = QStringLiteral("10.0.0.172");
    form.port = QStringLiteral("80");
    return form;
}

// The names must match the QFETCH calls in compareOutcome(). Cells are filled in column order, so
// a table that adds columns of its own first has to put the two texts last in each row.
void addMessageColumns() {
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
}

// Reads the expected texts from the current row itself, so it works only in tests whose table
// called addMessageColumns(). An empty English text stands for a form that must be accepted.
void compareOutcome(const std::optional<Message>& outcome) {
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    if (english.isEmpty()) {
        QVERIFY2(!outcome, outcome ? qPrintable(outcome->english()) : "");
        // Leaving here matters: an accepted form has no message, and the comparisons below would
        // read an empty optional.
        return;
    }
    // This stops the function before the message is read if the form was accepted against
    // expectation, and it names the refusal that was awaited.
    QVERIFY2(outcome, qPrintable(QStringLiteral("accepted, expected ") + english));
    QCOMPARE(outcome->english(), english);
    QCOMPARE(outcome->forLanguage(kLanguageChinese), chinese);
}

const char* const kBothEmpty = "Phone & Email Error(0)";
const char* const kBothEmptyZh = "手机号码和Email错误(0)";
const char* const kOnlyNumbers = "Only numbers(+) are allowed phone number";
const char* const kOnlyNumbersZh = "手机号码只允许数字(+)";
// Expected under the SMS rules, where the second and third recipients must be phone numbers and an
// e-mail address is refused.
const char* const kRecheckPhone = "Please re-check the phone number is entered correctly";
const char* const kRecheckPhoneZh = "请重新检查手机号码是否输入正确";
// Expected under the ordinary rules, where a recipient may be either a phone number or an e-mail
// address.
const char* const kRecheckEither =
    "Please re-check the phone number or email address is entered correctly";
const char* const kRecheckEitherZh = "请重新检查手机号码或者email地址是否输入正确";
// The English text is the same as for a first phone number that is too short. Only the Chinese
// text tells the two refusals apart, so both languages have to be compared.
const char* const kRemoteNeedsPhone = "Phone No. Error(01)";
const char* const kRemoteNeedsPhoneZh = "请设置手机号码1";

// The models whose "SMS" choice turns the dialog into a phone-only form, with that choice.
struct SmsModel {
    K kind;
    int model;
    // The position of "SMS" in the model's status list: 3 where the list also offers "QVGA",
    // otherwise 2.
    int smsStatus;
};
// Offering "SMS" is not enough to belong here. Models such as 8 and 9 have the choice too but keep
// the ordinary checks, which smsWithoutSmsRules() covers.
constexpr SmsModel kSmsModels[] = {{K::Standard, 1, 3}, {K::Standard, 3, 3},  {K::Standard, 5, 2},
                                   {K::Standard, 6, 2}, {K::Extended, 2, 2},  {K::Extended, 4, 2},
                                   {K::Extended, 7, 2}, {K::Extended, 18, 2}, {K::Extended, 19, 2}};
} // namespace

// The class has no fields: each slot builds its own form and layout, so the tests can be run
// singly and in any order.
class TestMmsForm : public QObject {
    Q_OBJECT

  private Q_SLOTS:

    void statusLists_data() {
        QTest::addColumn<K>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("smsChoice");
        // The form stores the status as a position in this list. "SMS" is therefore 3 in the
        // longer list and 2 in the shorter one, and smsChoice has to agree with the list the
        // dialog shows.
        const QStringList four{"Off", "VGA", "QVGA", "SMS"};
        const QStringList three{"Off", "VGA", "SMS"};
        for (const int model : {0, 1, 3, 9})
            QTest::addRow("MMS dialog, model %d", model) << K::Standard << model << four << 3;
        for (const int model : {5, 6})
            QTest::addRow("MMS dialog, model %d", model) << K::Standard << model << three << 2;
        for (const int model : {2, 4, 7, 8, 10, 13, 15, 16, 17, 18, 19})
            QTest::addRow("extended dialog, model %d", model) << K::Extended << model << three << 2;
    }
    void statusLists() {
        QFETCH(K, kind);
        QFETCH(int, model);
        QFETCH(QStringList, entries);
        QFETCH(int, smsChoice);
        const MmsLayout layout = mmsLayout(kind, modelInfo(model));
        // The layout names its list by a text key, which localOptions() turns into the entries of
        // one language. Comparing the entries catches a layout that points at the wrong list.
        QCOMPARE(localOptions(QString::fromLatin1(layout.statusList), kLanguageEnglish), entries);
        QCOMPARE(layout.smsChoice, smsChoice);
    }

    void phoneLength_data() {
        QTest::addColumn<K>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("domestic");
        QTest::addColumn<int>("international");
        // The domestic limit depends on the dialog kind, 11 or 12 characters, while an
        // international number may have 32 in both.
        for (const int model : {0, 1, 3, 5, 6, 9, 11, 12, 14, 25})
            QTest::addRow("MMS dialog, model %d", model) << K::Standard << model << 11 << 32;
        for (const int model : {2, 4, 7, 8, 10, 13, 15, 16, 18, 19})
            QTest::addRow("extended dialog, model %d", model) << K::Extended << model << 12 << 32;
        // Model 17 gives different limits for the two dialog kinds. In the extended dialog the
        // phone type makes no difference, and in the MMS dialog a limit of 0 means that the length
        // is not checked.
        QTest::newRow("B381MG-1080P, a plain 40-character field") << K::Extended << 17 << 40 << 40;
        QTest::newRow("B381MG-1080P is not checked by length") << K::Standard << 17 << 0 << 0;
    }
    void phoneLength() {
        QFETCH(K, kind);
        QFETCH(int, model);
        QFETCH(int, domestic);
        QFETCH(int, international);
        // The second argument is the phone type: false asks for the domestic limit, true for the
        // international one.
        QCOMPARE(phoneLengthLimit(mmsLayout(kind, modelInfo(model)), false), domestic);
        QCOMPARE(phoneLengthLimit(mmsLayout(kind, modelInfo(model)), true), international);
    }

    // The phone row's own check says the limit of the phone type in every language.
    void phoneLengthMessage() {
        MmsForm form;
        // Twelve digits are one more than the domestic limit of 11 for model 3, and the phone type
        // is left at its Domestic default. With an International type the same number would be
        // within the limit of 32.
        form.phone = QStringLiteral("012345678901");
        // This check walks the field table and reports the row it refuses, apart from
        // checkMmsForm(), so the field's key is compared as well as the text.
        const auto refusal = firstRowRefusal(mmsFields(), mmsLayoutForModel(3), form);
        QVERIFY(refusal);
        QCOMPARE(refusal->field, QStringLiteral("phone"));
        const Message message = refusal->message;
        QCOMPARE(message.english(), QStringLiteral("The max allowable number of digits phone 11!"));
        QCOMPARE(message.forLanguage(kLanguageChinese), QStringLiteral("最大允许手机号码位数 11!"));
    }

    void recipientLength() {
        // The second and third recipients have one limit whatever the phone type, so it is a plain
        // value of the layout and needs no function like phoneLengthLimit().
        QCOMPARE(mmsLayout(K::Standard, modelInfo(3)).recipientLimit, 32);
        QCOMPARE(mmsLayout(K::Extended, modelInfo(4)).recipientLimit, 32);
        QCOMPARE(mmsLayout(K::Extended, modelInfo(17)).recipientLimit, 40);
    }

    // Each row breaks one rule of a correctly filled form (VGA, Manual mode).
    void ordinaryChecks_data() {
        QTest::addColumn<K>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("changes");
        addMessageColumns();
        // A number needs at least five characters: "1234" is refused and "12345" passes. An empty
        // number is not too short, since "email only" is accepted. Hour 0 is a real remote control
        // hour and so needs a phone number, unlike the default.
        const struct {
            const char* name;
            QStringList changes;
            const char* english;
            const char* chinese;
        } rows[] = {
            {"correct", {}, "", ""},
            {"phone and email empty", {"phone=", "email="}, kBothEmpty, kBothEmptyZh},
            {"phone 4 characters", {"phone=1234"}, "Phone No. Error(01)", "手机号码错误(01)"},
            {"phone 1 character", {"phone=1"}, "Phone No. Error(01)", "手机号码错误(01)"},
            {"second 2 characters", {"recipient2=12"}, "Phone No. Error(02)", "手机号码错误(02)"},
            {"third 4 characters", {"recipient3=1234"}, "Phone No. Error(03)", "手机号码错误(03)"},
            {"phone with a letter", {"phone=1380013800a"}, kOnlyNumbers, kOnlyNumbersZh},
            {"domestic phone with +", {"phone=+8613800138"}, kOnlyNumbers, kOnlyNumbersZh},
            {"full-width digits are not digits",
             {"phone=１２３４５"},
             kOnlyNumbers,
             kOnlyNumbersZh},
            {"international phone with +", {"international=1", "phone=+8613800138000"}, "", ""},
            {"international + only first",
             {"international=1", "phone=1380013800+"},
             kOnlyNumbers,
             kOnlyNumbersZh},
            {"second with a blank", {"recipient2=139 0013 9000"}, kRecheckEither, kRecheckEitherZh},
            {"third with a letter", {"recipient3=1390013900x"}, kRecheckEither, kRecheckEitherZh},
            {"second and third phone or e-mail",
             {"recipient2=+8613900139000", "recipient3=you@y"},
             "",
             ""},
            {"email without @", {"email=me.example.com"}, "Email Error(@)", "Email 错误(@)"},
            {"email without .", {"email=me@example"}, "Email Error(.)", "Email 错误(.)"},
            {"phone only", {"email="}, "", ""},
            {"email only", {"phone="}, "", ""},
            {"five digits are enough", {"phone=12345"}, "", ""},
            {"URL empty", {"url="}, "URL Error(0)", "彩信网址错误(0)"},
            {"APN empty", {"apn="}, "APN Error(0)", "APN 错误(0)"},
            {"gateway empty", {"gateway="}, "GateWay Error(0)", "彩信网关错误(0)"},
            {"port empty", {"port="}, "Port Error(0)", "彩信端口错误(0)"},
            {"gateway without .", {"gateway=10"}, "GateWay Error(.)", "彩信网关错误(.)"},
            {"Auto mode checks no network field",
             {"mode=0", "url=", "apn=", "gateway=", "port="},
             "",
             ""},
            {"remote control without a phone",
             {"remoteHour=5", "phone="},
             kRemoteNeedsPhone,
             kRemoteNeedsPhoneZh},
            {"remote control at hour 0",
             {"remoteHour=0", "phone="},
             kRemoteNeedsPhone,
             kRemoteNeedsPhoneZh},
            {"remote control with a phone", {"remoteHour=24"}, "", ""},
        };
        // Each row runs against each of these dialogs, which must all give the same answer but for
        // the one Chinese text below. A model with other rules, such as 17, does not belong in
        // this list.
        const struct {
            K kind;
            int model;
        } dialogs[] = {{K::Standard, 3}, {K::Standard, 9},  {K::Standard, 0},
                       {K::Extended, 8}, {K::Extended, 13}, {K::Extended, 15}};
        for (const auto& dialog : dialogs) {
            for (const auto& row : rows) {
                QString chinese = QString::fromUtf8(row.chinese);
                // The extended dialog has its own Chinese text for this one.
                if (dialog.kind == K::Extended && QByteArray(row.english) == "GateWay Error(.)")
                    chinese = QStringLiteral("网关错误(.)");
                // The dialog kind and the model are part of the row name, so a failure shows which
                // dialog differs and no two rows share a name.
                QTest::addRow("%s %d: %s", dialog.kind == K::Extended ? "extended" : "MMS",
                              dialog.model, row.name)
                    << dialog.kind << dialog.model << row.changes << QString::fromUtf8(row.english)
                    << chinese;
            }
        }
    }
    void ordinaryChecks() {
        QFETCH(K, kind);
        QFETCH(int, model);
        QFETCH(QStringList, changes);
        // Status 1 is "VGA" in both status lists, so the SMS rules stay out of the way for each
        // model here.
        MmsForm form = validForm(1);
        edit(form, changes);
        compareOutcome(checkMmsForm(mmsLayout(kind, modelInfo(model)), form, "IBM437"));
    }

    // Fixing one fault at a time brings up the next check: the checks run in this order.
    void ordinaryCheckOrder_data() {
        QTest::addColumn<K>("kind");
        QTest::addColumn<int>("model");
        QTest::newRow("MMS dialog") << K::Standard << 3;
        QTest::newRow("extended dialog") << K::Extended << 4;
    }
    void ordinaryCheckOrder() {
        QFETCH(K, kind);
        QFETCH(int, model);
        // Each step adds its changes to those before it. "1234a" is long enough, so its letter is
        // reported only after the lengths of the second and third numbers are right. "GateWay
        // Error(.)" comes after "Port Error(0)", because empty network fields are looked for
        // before the dot.
        const struct {
            QStringList changes;
            const char* english;
        } steps[] = {
            {{}, kBothEmpty},
            {{"phone=123"}, "Phone No. Error(01)"},
            {{"phone=1234a", "recipient2=12"}, "Phone No. Error(02)"},
            {{"recipient2=12 34", "recipient3=1"}, "Phone No. Error(03)"},
            {{"recipient3="}, kOnlyNumbers},
            {{"phone=12345"}, kRecheckEither},
            {{"recipient2=a@b.c", "email=abc"}, "Email Error(@)"},
            {{"email=a@b"}, "Email Error(.)"},
            {{"email=a@b.c"}, "URL Error(0)"},
            {{"url=u"}, "APN Error(0)"},
            {{"apn=a"}, "GateWay Error(0)"},
            {{"gateway=g"}, "Port Error(0)"},
            {{"port=1"}, "GateWay Error(.)"},
            {{"gateway=g.h"}, ""},
            {{"phone="}, kRemoteNeedsPhone},
        };
        MmsForm form;
        form.mode = 1;
        // The remote control is on from the start, yet its refusal appears only in the last step.
        // At first the message about phone and email both being empty comes before it, and from
        // the second step on there is a phone number until the last step clears it.
        form.remoteHour = 5;
        for (const auto& step : steps) {
            // The form lives outside the loop on purpose: a step's expected text holds only with
            // the earlier corrections in place.
            edit(form, step.changes);
            const auto outcome = checkMmsForm(mmsLayout(kind, modelInfo(model)), form, "IBM437");
            // An accepted form gives a null string, which compares equal to the empty text of the
            // step.
            const QString actual = outcome ? outcome->english() : QString();
            QVERIFY2(actual == QString::fromUtf8(step.english),
                     qPrintable(QStringLiteral("after %1: \"%2\"")
                                    .arg(step.changes.join(QLatin1Char(' ')), actual)));
        }
    }

    // With "SMS" chosen on an SMS model only the phone numbers are checked.
    void smsRules_data() {
        QTest::addColumn<K>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("changes");
        addMessageColumns();
        // The email row can be empty together with the phone here, where the ordinary rules would
        // refuse it. The length and character rules for the first phone stay as they are, and only
        // the other recipients are held to phone numbers.
        const struct {
            const char* name;
            QStringList changes;
            const char* english;
            const char* chinese;
        } rows[] = {
            {"email and network not checked", {}, "", ""},
            {"no phone and no email", {"phone=", "email="}, "", ""},
            {"phone 4 characters", {"phone=1234"}, "Phone No. Error(01)", "手机号码错误(01)"},
            {"second 2 characters", {"recipient2=12"}, "Phone No. Error(02)", "手机号码错误(02)"},
            {"third 1 character", {"recipient3=1"}, "Phone No. Error(03)", "手机号码错误(03)"},
            {"domestic phone with +", {"phone=+8613800138"}, kOnlyNumbers, kOnlyNumbersZh},
            {"international phone with +", {"international=1", "phone=+8613800138"}, "", ""},
            {"international + only first",
             {"international=1", "phone=1380013800+"},
             kOnlyNumbers,
             kOnlyNumbersZh},
            {"second an e-mail address", {"recipient2=a@b.cd"}, kRecheckPhone, kRecheckPhoneZh},
            {"third with a blank", {"recipient3=139 00"}, kRecheckPhone, kRecheckPhoneZh},
            {"second and third with +", {"recipient2=+8613900139000", "recipient3=+13900"}, "", ""},
            {"remote control without a phone",
             {"remoteHour=5", "phone="},
             kRemoteNeedsPhone,
             kRemoteNeedsPhoneZh},
        };
        // Each row begins with a bad e-mail address and empty network fields, so an ordinary check
        // that still ran would show up even in the rows that expect acceptance. The row's own
        // changes follow and win, as with "email=" after "email=not an address".
        for (const SmsModel& sms : kSmsModels) {
            for (const auto& row : rows)
                QTest::addRow("model %d: %s", sms.model, row.name)
                    << sms.kind << sms.model << sms.smsStatus
                    << (QStringList{"email=not an address", "url=", "apn=", "gateway=", "port="} +
                        row.changes)
                    << QString::fromUtf8(row.english) << QString::fromUtf8(row.chinese);
        }
    }
    void smsRules() {
        QFETCH(K, kind);
        QFETCH(int, model);
        QFETCH(int, status);
        QFETCH(QStringList, changes);
        MmsForm form = validForm(status);
        edit(form, changes);
        // Makes sure the row really is under the SMS rules before the outcome is judged; otherwise
        // a wrong status number would only show as a puzzling message.
        QVERIFY(smsRulesApply(mmsLayout(kind, modelInfo(model)), status));
        compareOutcome(checkMmsForm(mmsLayout(kind, modelInfo(model)), form, "IBM437"));
    }

    // "SMS" on other models, and other choices on SMS models, get the ordinary checks.
    void smsWithoutSmsRules_data() {
        QTest::addColumn<K>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("status");
        // These rows choose "SMS" on models outside kSmsModels. The rows for models 3, 5, 1 and 4
        // turn it round: the model has the SMS rules, but another status is chosen.
        QTest::newRow("B381MG SMS") << K::Standard << 9 << 3;
        QTest::newRow("model 0 SMS") << K::Standard << 0 << 3;
        QTest::newRow("B140MG QVGA") << K::Standard << 3 << 2;
        QTest::newRow("B270MG VGA") << K::Standard << 5 << 1;
        // Even "Off" does not switch the checks off: a bad e-mail address is still refused.
        QTest::newRow("B140M Off") << K::Standard << 1 << 0;
        QTest::newRow("C380MG SMS") << K::Extended << 8 << 2;
        QTest::newRow("C381MG SMS") << K::Extended << 10 << 2;
        QTest::newRow("B450MG SMS") << K::Extended << 13 << 2;
        QTest::newRow("B140MG-1080P SMS") << K::Extended << 15 << 2;
        QTest::newRow("B270MG-1080P SMS") << K::Extended << 16 << 2;
        QTest::newRow("C140MG VGA") << K::Extended << 4 << 1;
    }
    void smsWithoutSmsRules() {
        QFETCH(K, kind);
        QFETCH(int, model);
        QFETCH(int, status);
        QVERIFY(!smsRulesApply(mmsLayout(kind, modelInfo(model)), status));
        MmsForm form = validForm(status);
        // The bad address is the probe. The SMS rules would accept the form, and the ordinary ones
        // must answer with "Email Error(@)"; the phone number stays valid so that no earlier check
        // speaks first.
        form.email = QStringLiteral("not an address");
        const auto outcome = checkMmsForm(mmsLayout(kind, modelInfo(model)), form, "IBM437");
        QVERIFY(outcome);
        QCOMPARE(outcome->english(), QStringLiteral("Email Error(@)"));
    }

    // The B381MG-1080P takes a phone number or an e-mail address in both main fields.
    void phoneOrEmailModel_data() {
        QTest::addColumn<QStringList>("changes");
        addMessageColumns();
        QTest::newRow("correct") << QStringList{} << ""
                                 << "";
        QTest::newRow("e-mail address in the first field")
            << QStringList{"phone=me@example.com", "email="} << ""
            << "";
        QTest::newRow("digits with a blank")
            << QStringList{"phone=138 0013 8000"} << kRecheckEither << kRecheckEitherZh;
        // There is no lower limit on the length here: "123" passes, though the ordinary rules ask
        // for five characters.
        QTest::newRow("short phone not checked") << QStringList{"phone=123"} << ""
                                                 << "";
        QTest::newRow("phone with +") << QStringList{"phone=+8613800138000"} << ""
                                      << "";
        QTest::newRow("both empty")
            << QStringList{"phone=", "email="} << kBothEmpty << kBothEmptyZh;
        QTest::newRow("phone number in the email field")
            << QStringList{"phone=", "email=13800138000"} << ""
            << "";
        QTest::newRow("email without @ or digits")
            << QStringList{"email=abcde"} << kRecheckEither << kRecheckEitherZh;
        QTest::newRow("short email without @")
            << QStringList{"email=ab"} << kRecheckEither << kRecheckEitherZh;
        // An @ is enough to count as an e-mail address on this model. The ordinary rules refuse
        // the same text for its missing dot.
        QTest::newRow("email without .") << QStringList{"email=a@b"} << ""
                                         << "";
        QTest::newRow("short second not checked") << QStringList{"recipient2=12"} << ""
                                                  << "";
        QTest::newRow("second with a blank")
            << QStringList{"recipient2=12 345"} << kRecheckEither << kRecheckEitherZh;
        QTest::newRow("third an e-mail address") << QStringList{"recipient3=x@y"} << ""
                                                 << "";
        QTest::newRow("remote control with two e-mail addresses")
            << QStringList{"remoteHour=5", "phone=me@x.org", "email=you@y.org"} << ""
            << "";
        // The email field still holds the address from validForm(), and that is enough for remote
        // control here. On the other models this form is refused with kRemoteNeedsPhone.
        QTest::newRow("remote control without a phone")
            << QStringList{"remoteHour=5", "phone="} << ""
            << "";
        QTest::newRow("URL empty") << QStringList{"url="} << "URL Error(0)"
                                   << "彩信网址错误(0)";
        QTest::newRow("gateway without .") << QStringList{"gateway=10"} << "GateWay Error(.)"
                                           << "网关错误(.)";
    }
    void phoneOrEmailModel() {
        QFETCH(QStringList, changes);
        MmsForm form = validForm(1);
        edit(form, changes);
        compareOutcome(checkMmsForm(mmsLayout(K::Extended, modelInfo(17)), form, "IBM437"));
    }

    // Default values of the MMS dialog for the B140MG: English, display mode 0, Auto, "VGA",
    // China / China Mobile, no picture limit, remote control off, Domestic.
    void setupWorkedExample() {
        MmsForm form;
        // The lookup comes before the records are built because it both returns the pair for bytes
        // 8 and 9 and fills the form's network fields. With the default form that pair is 0 and 0.
        const ChosenNetwork network = lookUpOperator(form, ChosenNetwork{});
        const QList<SetupRecord> records = buildSetupRecords(mmsLayout(K::Standard, modelInfo(3)),
                                                             form, {2, 0, "IBM437"}, network);
        // One control record is followed by ten text records.
        QCOMPARE(records.size(), 11);
        // In the stored form each of the first 50 bytes is inverted and has its two hex digits
        // swapped. Status 1 becomes FE and then EF, and the remote hour 25, which is 19 in hex,
        // becomes E6 and then 6E. A zero is stored as FF, which explains the filling.
        QByteArray expected = hex("efdfffffffdfffffffff6e");
        expected.append(39, '\xFF');
        // The last ten bytes are stored as they are: byte 55 is 1 for Auto mode, and the record
        // ends with a carriage return and a line feed. Together with the 50 before them they make
        // a record of 60 bytes.
        expected.append(hex("00000000000100000d0a"));
        QCOMPARE(stored(records[0]).toHex(' '), expected.toHex(' '));
    }

    void manualModeNetworkBytes() {
        MmsForm form;
        form.mode = 1;
        const QList<SetupRecord> records = buildSetupRecords(mmsLayout(K::Standard, modelInfo(3)),
                                                             form, {2, 0, "IBM437"}, {128, 0});
        QCOMPARE(int(records[0][8]), 128);
        QCOMPARE(int(records[0][9]), 0);
        // The same two values in stored form: 128 is 80 in hex, inverted 7F, swapped F7, and 0
        // gives FF.
        QCOMPARE(stored(records[0]).mid(8, 2), hex("f7ff"));
        // Byte 55 tells the modes apart: 0 in Manual mode, 1 in Auto mode.
        QCOMPARE(int(records[0][55]), 0);
    }

    void statusBytes_data() {
        QTest::addColumn<K>("kind");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("status");
        // Byte 0 holds the status, except that "SMS" on models 5 and 6 is written as 3 although
        // its position is 2. Byte 1 is the position plus one and does not follow that change, so
        // those rows expect 3 and 3, while "SMS" at position 3 gives 3 and 4.
        QTest::addColumn<int>("byte0");
        QTest::addColumn<int>("byte1");
        QTest::newRow("B270MG SMS written as 3") << K::Standard << 5 << 2 << 3 << 3;
        QTest::newRow("B380MG SMS written as 3") << K::Standard << 6 << 2 << 3 << 3;
        QTest::newRow("B270MG VGA") << K::Standard << 5 << 1 << 1 << 2;
        QTest::newRow("B140MG QVGA") << K::Standard << 3 << 2 << 2 << 3;
        QTest::newRow("B140MG SMS") << K::Standard << 3 << 3 << 3 << 4;
        QTest::newRow("B381MG SMS") << K::Standard << 9 << 3 << 3 << 4;
        QTest::newRow("B140M Off") << K::Standard << 1 << 0 << 0 << 1;
        QTest::newRow("extended C140MG SMS unchanged") << K::Extended << 4 << 2 << 2 << 3;
        QTest::newRow("extended C380MG SMS unchanged") << K::Extended << 8 << 2 << 2 << 3;
    }
    void statusBytes() {
        QFETCH(K, kind);
        QFETCH(int, model);
        QFETCH(int, status);
        QFETCH(int, byte0);
        QFETCH(int, byte1);
        MmsForm form;
        form.status = status;
        const SetupRecord control =
            buildSetupRecords(mmsLayout(kind, modelInfo(model)), form, {2, 0, "IBM437"}, {0, 0})
                .first();
        QCOMPARE(int(control[0]), byte0);
        QCOMPARE(int(control[1]), byte1);
    }

    void controlRecordFields_data() {
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("remoteHour");
        QTest::addColumn<int>("international");
        QTest::addColumn<int>("apnType");
        QTest::newRow("no limit, remote off") << 0 << 25 << 0 << 0;
        QTest::newRow("7 a day, hour 0") << 7 << 0 << 1 << 1;
        QTest::newRow("15 a day, hour 24") << 15 << 24 << 0 << 1;
        QTest::newRow("99 a day, hour 12") << 99 << 12 << 1 << 0;
    }
    void controlRecordFields() {
        QFETCH(int, pictures);
        QFETCH(int, remoteHour);
        QFETCH(int, international);
        QFETCH(int, apnType);
        MmsForm form;
        form.picturesPerDay = pictures;
        form.remoteHour = remoteHour;
        form.phoneType = international;
        form.apnType = apnType;
        // The display mode 0x1FF does not fit into one byte; only its low byte FF is expected in
        // byte 6. The network pair 43 and 3 has two different values, so swapped bytes would be
        // noticed.
        const SetupRecord control = buildSetupRecords(mmsLayout(K::Extended, modelInfo(4)), form,
                                                      {1, 0x1FF, "IBM437"}, {43, 3})
                                        .first();
        // The record is compared here with its plain values, before the conversion that stored()
        // shows.
        const QByteArray head(reinterpret_cast<const char*>(control.data()), 11);
        // The picture limit takes two bytes, one for each decimal digit. The row with 15 pictures
        // and hour 24 gives 01 02 01 01 05 01 ff 00 2b 03 18, where 2b is 43 and 18 is 24.
        QCOMPARE(head.toHex(' '), bytes({1, 2, apnType, pictures / 10, pictures % 10, 1, 0xFF,
                                         international, 43, 3, remoteHour})
                                      .toHex(' '));
        QCOMPARE(int(control[55]), 1);
    }

    void textRecordsInOrder() {
        MmsForm form;
        // The order of this array is the order of the records in the file: the URL goes to record
        // 1 and the third recipient to record 10. Each field gets a text with its own number, so
        // two swapped fields are found.
        QString* fields[] = {&form.url,        &form.apn,       &form.gateway, &form.port,
                             &form.phone,      &form.email,     &form.account, &form.password,
                             &form.recipient2, &form.recipient3};
        for (size_t i = 0; i < std::size(fields); ++i)
            *fields[i] = QStringLiteral("text %1").arg(i + 1);
        const QList<SetupRecord> records =
            buildSetupRecords(mmsLayout(K::Standard, modelInfo(3)), form, {2, 0, "IBM437"}, {0, 0});
        QCOMPARE(records.size(), 11);
        // The loop starts at 1 because record 0 is the control record.
        for (int i = 1; i <= 10; ++i) {
            QCOMPARE(recordText(records[i], "IBM437"), QStringLiteral("text %1").arg(i));
            // Byte 57 holds the length of the text: 6 for "text 1" and 7 for "text 10".
            QCOMPARE(int(records[i][57]), QStringLiteral("text %1").arg(i).size());
        }
    }

    void autoModeTakesTheOperatorFromTheDirectory() {
        MmsForm form;
        form.country = 0;
        form.operatorIndex = 1;
        // A typed URL must not survive in Auto mode; the lookup replaces it with the directory's.
        form.url = QStringLiteral("typed");
        // The Manual mode pair is passed in as a value that must not come back, so the comparison
        // with 0 and 1 shows that the form's own choice was used.
        const ChosenNetwork network = lookUpOperator(form, kManualModeNetwork);
        const MmsOperatorEntry unicom = mmsOperatorParams(0, 1);
        // Without this check an empty directory entry could match an empty form field, and the
        // comparisons below would prove nothing.
        QVERIFY(!unicom.url.isEmpty());
        QCOMPARE(network, (ChosenNetwork{0, 1}));
        QCOMPARE(form.url, unicom.url);
        QCOMPARE(form.apn, unicom.apn);
        QCOMPARE(form.gateway, unicom.gateway);
        QCOMPARE(form.port, unicom.port);
        QCOMPARE(form.account, unicom.account);
        QCOMPARE(form.password, unicom.password);
    }

    void manualModeKeepsWhatWasTyped() {
        MmsForm form;
        form.mode = 1;
        // A country and an operator are chosen as well, to show that Manual mode ignores them and
        // keeps the typed fields.
        form.country = 5;
        form.operatorIndex = 2;
        form.url = QStringLiteral("typed");
        form.gateway = QStringLiteral("1.2.3.4");
        const ChosenNetwork network = lookUpOperator(form, kManualModeNetwork);
        QCOMPARE(network, kManualModeNetwork);
        QCOMPARE(form.url, QStringLiteral("typed"));
        QCOMPARE(form.gateway, QStringLiteral("1.2.3.4"));
    }

    // The setup.dat checksum carries its addend only with an International phone type.
    void checksumAddend_data() {
        QTest::addColumn<int>("international");
        QTest::addColumn<int>("addend");
        QTest::newRow("Domestic") << 0 << 0;
        QTest::newRow("International") << 1 << int(kSetupInternationalAddend);
    }
    void checksumAddend() {
        QFETCH(int, international);
        QFETCH(int, addend);
        QCOMPARE(int(setupAddend(international != 0)), addend);
        // The file is written to a temporary folder of its own for each row, which is removed when
        // this object goes out of scope.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        MmsForm form = validForm(1);
        form.phoneType = international;
        const QList<SetupRecord> records = buildSetupRecords(mmsLayout(K::Standard, modelInfo(3)),
                                                             form, {2, 0, "IBM437"}, {128, 0});
        // The call returns something that counts as true when writing failed, so success is its
        // absence. The addend must follow the same phone type as the records, or the checksum
        // would not fit the content.
        QVERIFY(!writeRecordFile(folder.path(), QString::fromLatin1(kSetupFileName),
                                 buildRecordFile(records, setupAddend(international != 0))));
        // The name is spelled out here while the writer gets the constant, so a changed constant
        // is noticed as well.
        QFile file(QDir(folder.path()).filePath(QStringLiteral("setup.dat")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The 11 records of 60 bytes make 660, and a closing block of another 60 holds the
        // checksum.
        QCOMPARE(bytes.size(), 720);
        // The checksum is stored low byte first. The casts to uchar keep a byte of 80 hex or more
        // from turning negative and spoiling the upper half.
        const quint16 stored = quint16(uchar(bytes[716]) | (uchar(bytes[717]) << 8));
        // The checksum covers the 660 bytes of the records only, and what remains after taking it
        // away is the addend. The cast back to 16 bits lets the difference wrap: stored 0010 less
        // a sum of FFF0 gives 0020, not a negative number.
        QCOMPARE(int(quint16(stored - crc16Xmodem(bytes.first(660)))), addend);
    }
};

// The main function creates a core application without a window system, so the tests also run on a
// machine with no display.
QTEST_GUILESS_MAIN(TestMmsForm)
#include "test_mms_form.moc"
