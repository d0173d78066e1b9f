// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/dialog_kinds.h"
#include "fixtures/sample_settings.h"
#include "fixtures/test_card.h"
#include "fixtures/test_services.h"
#include "fixtures/typed_phone_numbers.h"
#include "fixtures/widget_actions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// A phone number typed into a window in any of the forms people write it in, and the same text
// given to velltarn as `phone`: both write the same file, byte for byte.
class TestTypedPhoneNumbers : public QObject {
    Q_OBJECT

    TestServices m_test;
    TestCard m_card;

    static int kindOf(const char* command) { return QLatin1String(command) == "mms" ? Mms : Smtp; }

    // The window's file after Generate with `entries` made in order; the phone field keeps
    // less than is typed into it.
    QByteArray windowFile(int kind, int model, const QList<DialogEntry>& entries) {
        const auto dialog = openOnCard(kind, model, m_test.services(), m_card.path());
        for (const DialogEntry& entry : entries)
            perform(*dialog, entry);
        press(dialog->control<QPushButton>(generateId(kind)));
        return m_card.file(fileName(kind));
    }

  private Q_SLOTS:
    void init() {
        startAfresh(m_test);
        QVERIFY(m_card.empty());
    }

    void theWindowWritesWhatVelltarnWrites_data() {
        QTest::addColumn<int>("row");
        const QList<TypedPhoneNumber> numbers = typedPhoneNumbers();
        for (int row = 0; row < numbers.size(); ++row)
            QTest::newRow(numbers.at(row).name) << row;
    }
    void theWindowWritesWhatVelltarnWrites() {
        QFETCH(int, row);
        const TypedPhoneNumber number = typedPhoneNumbers().at(row);
        const int kind = kindOf(number.command);
        QList<DialogEntry> entries;
        QStringList pairs;
        if (number.phoneType >= 0) {
            entries << DialogEntry{QStringLiteral("phone-type"), 0,
                                   QString::number(number.phoneType)};
            pairs << QStringLiteral("phone-type=%1")
                         .arg(QLatin1String(phoneTypeName(number.phoneType)));
        }
        entries << DialogEntry{QStringLiteral("phone"), 0, number.typed};
        pairs << QStringLiteral("phone=") + number.typed;
        if (kind == Smtp) {
            for (const DialogEntry& required : requiredEntries(kind)) {
                entries << required;
                pairs << required.key + QLatin1Char('=') + required.input;
            }
        }
        const QByteArray fromWindow = windowFile(kind, number.model, entries);
        QVERIFY2(fromWindow.size() == writtenFileSize(kind),
                 qPrintable(m_test.messages.texts.join('|')));
        QCOMPARE(commandLineFile(kind, number.model, pairs).toHex(' '), fromWindow.toHex(' '));
    }

    // Typed under Domestic, an international number fills the field before its end: the keys
    // past the limit are refused with a beep and a note that names International. Chosen then,
    // International takes the rest of the number, and the window writes the whole number, as
    // velltarn does when the phone type follows the number.
    void domesticThenInternationalWritesTheWholeNumber() {
        constexpr int kC140MG = 4;
        const QString typed = QStringLiteral("+49 151 2345 6789");
        const auto dialog = openOnCard(Mms, kC140MG, m_test.services(), m_card.path());
        auto* phone = qobject_cast<QLineEdit*>(fieldControl(*dialog, QStringLiteral("phone")));
        auto* phoneType =
            qobject_cast<QComboBox*>(fieldControl(*dialog, QStringLiteral("phone-type")));
        choose(phoneType, 0);
        QTest::keyClicks(phone, typed);
        QCOMPARE(phone->text(), QStringLiteral("+49151234567"));
        QCOMPARE(m_test.beeper.beeps, 2);
        QVERIFY(phone->accessibleDescription().endsWith(
            QStringLiteral("For a longer number, choose International.")));
        choose(phoneType, 1);
        QTest::keyClicks(phone, QStringLiteral("89"));
        QCOMPARE(phone->text(), QStringLiteral("+4915123456789"));
        press(dialog->control<QPushButton>(generateId(Mms)));
        QCOMPARE(commandLineFile(Mms, kC140MG,
                                 {QStringLiteral("phone-type=domestic"),
                                  QStringLiteral("phone=") + typed,
                                  QStringLiteral("phone-type=international")})
                     .toHex(' '),
                 m_card.file(fileName(Mms)).toHex(' '));
    }
};

QTEST_MAIN(TestTypedPhoneNumbers)
#include "test_typed_phone_numbers.moc"
