// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/field_table_fill.h"
#include "records/control_record.h"
#include "smtp/smtp_fields.h"
#include "smtp/smtp_reader.h"

#include <QTest>

// The e-mail field table drives the builder and the reader: every field that a dialog family
// offers, set through the table at either end of what it takes, comes back from smtp.dat to
// the same place of the form.

namespace {

SmtpForm filled(const SmtpLayout& layout, int mode, Ends ends) {
    return filledForm<SmtpForm, SmtpLayout>(
        smtpFields(), layout, mode, ends, [](const SmtpField& field, const SmtpForm& form) {
            return smtpFieldOptions(field, kLanguageEnglish, form.country);
        });
}

// The offered fields' values by key; Manual mode keeps no list positions.
QStringList values(const SmtpLayout& layout, const SmtpForm& form) {
    return tableValues<SmtpForm, SmtpLayout>(
        smtpFields(), layout, form, [&form](const SmtpField& field) {
            return form.mode == kManualMode && isNetworkList(field.source);
        });
}
} // namespace

Q_DECLARE_METATYPE(Ends)
Q_DECLARE_METATYPE(SmtpDialogKind)

class TestSmtpFields : public QObject {
    Q_OBJECT

  private Q_SLOTS:

    void everyFieldReadsBack_data() {
        QTest::addColumn<SmtpDialogKind>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<Ends>("ends");
        for (const SmtpDialogKind kind : {SmtpDialogKind::Full, SmtpDialogKind::Compact}) {
            for (const int mode : {kAutoMode, kManualMode}) {
                for (const Ends ends : {Ends::First, Ends::Last})
                    QTest::addRow("%s, %s, %s", kind == SmtpDialogKind::Full ? "full" : "compact",
                                  mode == kAutoMode ? "Auto" : "Manual",
                                  ends == Ends::Last ? "last" : "first")
                        << kind << mode << ends;
            }
        }
    }
    void everyFieldReadsBack() {
        QFETCH(SmtpDialogKind, kind);
        QFETCH(int, mode);
        QFETCH(Ends, ends);
        const SmtpLayout layout = smtpLayout(kind);
        const SmtpForm form = filled(layout, mode, ends);
        const QByteArray bytes =
            buildRecordFile(buildSmtpRecords(layout.header, form, 2, "IBM437"), kSmtpAddend);

        const SmtpFileReading reading = readSmtpFile(bytes, layout.header, "IBM437");

        QVERIFY2(reading.valid, qPrintable(reading.problem));
        QCOMPARE(values(layout, reading.values), values(layout, form));
    }

    // Each text field has a record of its own; record 9 is the sender's user name, made from
    // the sender address.
    void textRecordsAreDistinct() {
        QList<int> records;
        for (const SmtpField& field : smtpFields()) {
            if (field.isText())
                records << field.record;
        }
        std::sort(records.begin(), records.end());
        QCOMPARE(records, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 10}));
    }

    void statusOnlyInTheFullDialog() {
        for (const SmtpField& field : smtpFields()) {
            if (field.number == &SmtpForm::smtpStatus) {
                QVERIFY(field.offered(smtpLayout(SmtpDialogKind::Full)));
                QVERIFY(!field.offered(smtpLayout(SmtpDialogKind::Compact)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestSmtpFields)
#include "test_smtp_fields.moc"
