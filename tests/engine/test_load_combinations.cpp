// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/mms_form.h"
#include "mms/mms_rules.h"
#include "mms/operator_lookup.h"
#include "mms/setup_format.h"
#include "mms/setup_loading.h"
#include "network/operator_directory.h"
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
    void setupCombination_data();
    void setupCombination();
    void smtpCombination_data();
    void smtpCombination();
};

namespace {
using MmsChange = std::function<void(MmsForm&, ChosenNetwork&)>;
using SmtpChange = std::function<void(SmtpForm&)>;

MmsForm autoMmsForm() {
    MmsForm form;
    form.mode = kAutoMode;
    form.status = 1;
    form.picturesPerDay = 12;
    form.phone = QStringLiteral("01701234");
    form.email = QStringLiteral("ranger@example.org");
    form.country = 2;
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

void TestLoadCombinations::setupCombination_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<MmsChange>("change");
    QTest::newRow("model 4: unchanged, as the dialog writes it") << 4 << MmsChange();
    QTest::newRow("model 4: a second recipient without a first")
        << 4 << MmsChange([](MmsForm& form, ChosenNetwork&) {
               form.phone.clear();
               form.email.clear();
               form.recipient2 = QStringLiteral("87654321");
           });
    QTest::newRow("model 4: an operator one past the country's list")
        << 4 << MmsChange([](MmsForm& form, ChosenNetwork& network) {
               network.operatorIndex = mmsOperatorCount(form.country);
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
    const QList<SetupRecord> records = buildSetupRecords(layout, form, {2, 0, "IBM437"}, network);
    const QByteArray bytes = buildRecordFile(records, setupAddend(form.phoneType != 0));
    QCOMPARE(isLoaded(loadSetupFile(bytes, layout, "IBM437")), !change);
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
        buildSmtpRecords(layout.header, withGprsFromOperator(form), 2, "IBM437"), kSmtpAddend);
    QCOMPARE(isLoaded(loadSmtpFile(bytes, layout, "IBM437")), !change);
}

QTEST_GUILESS_MAIN(TestLoadCombinations)
#include "test_load_combinations.moc"
