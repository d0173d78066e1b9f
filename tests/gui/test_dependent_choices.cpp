// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/ui/camera_control_ids.h"
#include "common/catalogue.h"
#include "fixtures/dialog_checks.h"
#include "fixtures/dialog_kinds.h"
#include "fixtures/sample_settings.h"
#include "fixtures/test_card.h"
#include "fixtures/test_services.h"
#include "fixtures/widget_actions.h"
#include "mms/ui/mms_control_ids.h"
#include "smtp/ui/smtp_control_ids.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
constexpr int kC140MG = 4;

// The position of the entry whose directory index (or list index) is `index`.
int positionOf(QComboBox* list, int index) {
    for (int position = 0; position < list->count(); ++position) {
        if (list->itemData(position).toInt() == index)
            return position;
    }
    return -1;
}
} // namespace

// Choices that other controls depend on, in the order users make them: a switch whose Off locks
// its fields, at opening and when turned back Off, and a country chosen after its operator.
class TestDependentChoices : public QObject {
    Q_OBJECT

    TestServices m_test;
    TestCard m_card;

  private Q_SLOTS:
    void init() {
        startAfresh(m_test);
        QVERIFY(m_card.empty());
    }

    void offLocksItsFields_data() {
        QTest::addColumn<int>("switchId");
        QTest::addColumn<QList<int>>("locked");
        const CameraControlIds ids = cameraControlIds(modelInfo(kC140MG).camera);
        const auto list = [](const auto& array) { return QList<int>(array.begin(), array.end()); };
        QTest::newRow("timer 1") << ids.timer1.list << list(ids.timer1.edits);
        QTest::newRow("timer 2") << ids.timer2.list << list(ids.timer2.edits);
        QTest::newRow("serial number") << ids.serialList << list(ids.serialDigits);
        QTest::newRow("time lapse") << ids.lapseList << list(ids.lapseEdits);
    }
    void offLocksItsFields() {
        QFETCH(int, switchId);
        QFETCH(QList<int>, locked);
        const auto dialog = openOnCard(Camera, kC140MG, m_test.services(), m_card.path());
        auto* onOff = dialog->control<QComboBox>(switchId);
        QVERIFY(onOff);
        const int off = onOff->findText(QStringLiteral("Off"));
        const int on = onOff->findText(QStringLiteral("On"));
        QVERIFY(off >= 0 && on >= 0);
        const auto enabledFields = [&] {
            QList<bool> enabled;
            for (int id : locked) {
                // Lists are disabled, fields made read-only in the dialog's locked colours.
                auto* widget = dialog->findChild<QWidget*>(QString::number(id));
                auto* field = qobject_cast<QLineEdit*>(widget);
                enabled << (field ? !field->isReadOnly() : widget->isEnabled());
            }
            return enabled;
        };
        const QList<bool> allLocked(locked.size(), false);
        const QList<bool> allOpen(locked.size(), true);

        QCOMPARE(onOff->currentIndex(), off);
        QCOMPARE(enabledFields(), allLocked);
        choose(onOff, on);
        QCOMPARE(enabledFields(), allOpen);
        choose(onOff, off);
        QCOMPARE(enabledFields(), allLocked);
    }

    // Operator first, then another country: the operator goes back to the new country's first,
    // and the file holds exactly what the window shows.
    void countryAfterOperator_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("countryId");
        QTest::addColumn<int>("operatorId");
        QTest::newRow("MMS") << int(Mms) << int(MmsControl::Country) << int(MmsControl::Operator);
        QTest::newRow("e-mail") << int(Smtp) << kSmtpNetworkIds.country
                                << kSmtpNetworkIds.operatorList;
    }
    void countryAfterOperator() {
        QFETCH(int, kind);
        QFETCH(int, countryId);
        QFETCH(int, operatorId);
        const auto dialog = openOnCard(kind, kC140MG, m_test.services(), m_card.path());
        for (const DialogEntry& entry : requiredEntries(kind))
            QVERIFY(perform(*dialog, entry));
        auto* country = dialog->control<QComboBox>(countryId);
        auto* carrier = dialog->control<QComboBox>(operatorId);
        // United Kingdom (3) and its second operator, then Deutschland (2).
        choose(country, positionOf(country, 3));
        choose(carrier, positionOf(carrier, 1));
        QCOMPARE(carrier->currentData().toInt(), 1);
        choose(country, positionOf(country, 2));
        QCOMPARE(carrier->currentData().toInt(), 0);

        press(dialog->control<QPushButton>(generateId(kind)));
        QStringList settings;
        for (const DialogEntry& entry : requiredEntries(kind))
            settings << entry.key + QLatin1Char('=') + entry.input;
        settings << QStringLiteral("country=2") << QStringLiteral("operator=0");
        QCOMPARE(m_card.file(fileName(kind)), commandLineFile(kind, kC140MG, settings));
    }
};

QTEST_MAIN(TestDependentChoices)
#include "test_dependent_choices.moc"
