// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/field_table_fill.h"
#include "mms/chosen_network.h"
#include "mms/mms_fields.h"
#include "mms/setup_reader.h"
#include "records/control_record.h"

#include <QTest>

// The MMS field table drives the builder and the reader: every field that a dialog family
// offers, set through the table at either end of what it takes, comes back from setup.dat to
// the same place of the form.

namespace {

QStringList options(const MmsField& field, const MmsLayout& layout, const MmsForm& form) {
    return mmsFieldOptions(field, layout, kLanguageEnglish, form.country);
}

MmsForm filled(const MmsLayout& layout, int mode, Ends ends) {
    return filledForm<MmsForm, MmsLayout>(mmsFields(), layout, mode, ends,
                                          [&layout](const MmsField& field, const MmsForm& form) {
                                              return options(field, layout, form);
                                          });
}

// The offered fields' values by key; Manual mode keeps no list positions of the directory.
QStringList values(const MmsLayout& layout, const MmsForm& form) {
    return tableValues<MmsForm, MmsLayout>(
        mmsFields(), layout, form, [&form](const MmsField& field) {
            return form.mode == kManualMode && (field.source == OptionSource::MmsCountries ||
                                                field.source == OptionSource::MmsOperators);
        });
}
} // namespace

Q_DECLARE_METATYPE(Ends)

class TestMmsFields : public QObject {
    Q_OBJECT

  private Q_SLOTS:

    void everyFieldReadsBack_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("mode");
        QTest::addColumn<Ends>("ends");
        for (int model = 1; model <= kModelCount; ++model) {
            if (!modelInfo(model).mmsEnabled)
                continue;
            for (const int mode : {kAutoMode, kManualMode}) {
                for (const Ends ends : {Ends::First, Ends::Last})
                    QTest::addRow("%s, %s, %s", modelInfo(model).listEntry,
                                  mode == kAutoMode ? "Auto" : "Manual",
                                  ends == Ends::Last ? "last" : "first")
                        << model << mode << ends;
            }
        }
    }
    void everyFieldReadsBack() {
        QFETCH(int, model);
        QFETCH(int, mode);
        QFETCH(Ends, ends);
        const MmsLayout layout = mmsLayoutForModel(model);
        const MmsForm form = filled(layout, mode, ends);
        const ChosenNetwork network = mode == kAutoMode
                                          ? ChosenNetwork{form.country, form.operatorIndex}
                                          : kManualModeNetwork;
        const QByteArray bytes =
            buildRecordFile(buildSetupRecords(layout, form, {2, 0, "IBM437"}, network),
                            setupAddend(form.phoneType != 0));

        const SetupFileReading reading = readSetupFile(bytes, "IBM437");

        QVERIFY2(reading.valid, qPrintable(reading.problem));
        QCOMPARE(values(layout, reading.values), values(layout, form));
    }

    // Each text field has a record of its own among records 1..10.
    void textRecordsAreDistinct() {
        QList<int> records;
        for (const MmsField& field : mmsFields()) {
            if (field.isText())
                records << field.record;
        }
        std::sort(records.begin(), records.end());
        QCOMPARE(records, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }

    // The B381MG-1080P's two main fields both read "Phone or Email", and it has no phone type.
    void phoneOrEmailLayout() {
        const MmsLayout layout = mmsLayoutForModel(17);
        for (const MmsField& field : mmsFields()) {
            const QLatin1String key(field.key);
            if (key == QLatin1String("phone") || key == QLatin1String("email"))
                QCOMPARE(mmsFieldLabel(field, layout), "mms.phone_or_email");
            if (key == QLatin1String("phone-type"))
                QVERIFY(!field.offered(layout) && field.offered(mmsLayoutForModel(4)));
        }
    }
};

QTEST_GUILESS_MAIN(TestMmsFields)
#include "test_mms_fields.moc"
