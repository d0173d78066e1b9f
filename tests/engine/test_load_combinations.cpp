#include "camera/camera_rules.h"
#include "camera/menu_file.h"
#include "camera/menu_loading.h"
#include "mms/mms_form.h"
#include "mms/mms_rules.h"
#include "mms/operator_directory.h"
#include "mms/operator_lookup.h"
#include "mms/setup_format.h"
#include "mms/setup_loading.h"
#include "smtp/smtp_form.h"
#include "smtp/smtp_loading.h"

#include <QTest>
#include <functional>

// Load of a file whose every byte is a value its field takes, in a combination the dialog never
// writes: the dialog could show each value, but its Generate would write other bytes, so the
// file is refused rather than shown as something it is not.
class TestLoadCombinations : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void cameraCombination_data();
    void cameraCombination();
    void setupCombination_data();
    void setupCombination();
    void smtpCombination_data();
    void smtpCombination();
};

namespace {
const ClockReading kClock{2016, 3, 5, 14, 7, 9};

using CameraChange = std::function<void(CameraForm&)>;
using MmsChange = std::function<void(MmsForm&, ChosenNetwork&)>;
using SmtpChange = std::function<void(SmtpForm&)>;

QByteArray menuFileOf(const CameraLayout& layout, const CameraForm& form) {
    CameraSettings settings;
    int beepSound = 1;
    return generateMenuFile(layout, form, settings, beepSound, {2, 0});
}

MmsForm autoMmsForm() {
    MmsForm form;
    form.mode = kAutoMode;
    form.status = 1;
    form.picturesPerDay = 12;
    form.phone1 = QStringLiteral("01701234");
    form.email = QStringLiteral("ranger@example.org");
    form.country = 3;
    form.operatorIndex = 0;
    return form;
}

SmtpForm autoSmtpForm() {
    SmtpForm form;
    form.mode = kAutoMode;
    form.smtpStatus = 1;
    form.picturesPerDay = 20;
    form.smtpServer = QStringLiteral("smtp.example.com");
    form.smtpPort = QStringLiteral("587");
    form.senderEmail = QStringLiteral("camera@example.com");
    form.senderPassword = QStringLiteral("mail-secret");
    form.recipientEmail = QStringLiteral("ranger@example.org");
    form.country = 5;
    form.operatorIndex = 0;
    return form;
}

template <typename Loaded> bool isLoaded(const std::variant<Loaded, LoadRefusal>& loaded) {
    return std::holds_alternative<Loaded>(loaded);
}
} // namespace

void TestLoadCombinations::cameraCombination_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<CameraChange>("change");
    QTest::newRow("model 4: unchanged, as the dialog writes it") << 4 << CameraChange();
    QTest::newRow("model 4: interval 0 with the unit minute")
        << 4 << CameraChange([](CameraForm& form) {
               form.intervalUnit = kIntervalUnitMinute;
               form.interval = 0;
           });
    // The C380 dialog shares the C140's bytes but only ever writes its side PIR off.
    QTest::newRow("model 8 (C380): side PIR on")
        << 8 << CameraChange([](CameraForm& form) { form.sidePir = 1; });
}

void TestLoadCombinations::cameraCombination() {
    QFETCH(int, model);
    QFETCH(CameraChange, change);
    const CameraLayout layout = cameraLayoutForModel(model);
    CameraForm form = openingForm(layout, kClock, QString(), QStringLiteral("0000"));
    if (change)
        change(form);
    QCOMPARE(isLoaded(loadMenuFile(menuFileOf(layout, form), layout)), !change);
}

void TestLoadCombinations::setupCombination_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<MmsChange>("change");
    QTest::newRow("model 4: unchanged, as the dialog writes it") << 4 << MmsChange();
    QTest::newRow("model 4: a second recipient without a first")
        << 4 << MmsChange([](MmsForm& form, ChosenNetwork&) {
               form.phone1.clear();
               form.email.clear();
               form.phone2 = QStringLiteral("87654321");
           });
    QTest::newRow("model 4: a third recipient without a second")
        << 4 << MmsChange([](MmsForm& form, ChosenNetwork&) {
               form.phone3 = QStringLiteral("87654321");
           });
    QTest::newRow("model 4: an operator one past the country's list")
        << 4 << MmsChange([](MmsForm& form, ChosenNetwork&) {
               form.operatorIndex = mmsOperatorCount(form.country);
           });
    QTest::newRow("model 4: Manual mode with a country of the directory")
        << 4 << MmsChange([](MmsForm& form, ChosenNetwork& network) {
               form.mode = kManualMode;
               form.url = QStringLiteral("http://mms.example.net/");
               form.apn = QStringLiteral("mms.example");
               form.gateway = QStringLiteral("10.0.0.1");
               network.country = 3;
           });
}

void TestLoadCombinations::setupCombination() {
    QFETCH(int, model);
    QFETCH(MmsChange, change);
    const MmsLayout layout = mmsLayoutForModel(model);
    MmsForm form = autoMmsForm();
    ChosenNetwork network = lookUpOperator(form, kManualModeNetwork);
    if (change)
        change(form, network);
    const QList<SetupRecord> records = buildSetupRecords(layout, form, {2, 0}, network);
    const QByteArray bytes = buildRecordFile(records, setupAddend(form.international != 0));
    QCOMPARE(isLoaded(loadSetupFile(bytes, layout)), !change);
}

void TestLoadCombinations::smtpCombination_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<SmtpChange>("change");
    QTest::newRow("model 4: unchanged, as the dialog writes it") << 4 << SmtpChange();
    QTest::newRow("model 4: an operator one past the country's list")
        << 4
        << SmtpChange([](SmtpForm& form) { form.operatorIndex = gprsOperatorCount(form.country); });
}

void TestLoadCombinations::smtpCombination() {
    QFETCH(int, model);
    QFETCH(SmtpChange, change);
    const SmtpLayout layout = smtpLayoutForModel(model);
    SmtpForm form = autoSmtpForm();
    if (change)
        change(form);
    const QByteArray bytes = buildRecordFile(
        buildSmtpRecords(layout.header, withGprsFromOperator(form), 2), kSmtpAddend);
    QCOMPARE(isLoaded(loadSmtpFile(bytes, layout)), !change);
}

QTEST_GUILESS_MAIN(TestLoadCombinations)
#include "test_load_combinations.moc"
