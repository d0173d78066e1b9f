// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/camera_fields.h"
#include "common/catalogue.h"
#include "common/text_table.h"

#include <QSet>
#include <QTest>

// The camera field table: one row per key, and for every model each row it offers points at
// a form value that its list or range can show as the dialog opens.
class TestCameraFields : public QObject {
    Q_OBJECT

    static QStringList englishOptions(const char* list) {
        // Handed to cameraFieldOptions as the callback that turns a stored list into option texts,
        // so the counts checked below are those of the English lists.
        return localOptions(QString::fromLatin1(list), kLanguageEnglish);
    }

  private Q_SLOTS:
    void everyKeyOnce() {
        QSet<QString> keys;
        for (const CameraField& field : cameraFields()) {
            const QString key = QString::fromLatin1(field.key);
            QVERIFY2(!keys.contains(key), qPrintable(key));
            keys.insert(key);
            // Compares addresses, not contents: the lookup by key must return the table's own row,
            // and a copy with equal contents would fail.
            QCOMPARE(&cameraField(field.key), &field);
        }
    }

    // A field that a switch unlocks names a switch row of the table, and the entry that switch
    // unlocks it at reads "On": the dialog locks the field by that entry. Every switch unlocks
    // something.
    void switchesUnlockAtOn() {
        QSet<QString> used;
        for (const CameraField& field : cameraFields()) {
            if (!field.switchKey)
                continue;
            const CameraField& toggle = cameraField(field.switchKey);
            QCOMPARE(toggle.place, FieldPlace::SectionSwitch);
            QCOMPARE(englishOptions(toggle.options).value(toggle.onEntry), QStringLiteral("On"));
            used.insert(QString::fromLatin1(toggle.key));
        }
        for (const CameraField& field : cameraFields()) {
            if (field.place == FieldPlace::SectionSwitch)
                QVERIFY2(used.contains(QString::fromLatin1(field.key)), field.key);
        }
    }

    void openingValuesAreShown_data() {
        QTest::addColumn<int>("model");
        // The upper bound is included, so model 0 and kModelCount itself both get a row.
        for (int model = 0; model <= kModelCount; ++model)
            QTest::addRow("model %d", model) << model;
    }
    void openingValuesAreShown() {
        QFETCH(int, model);
        const CameraLayout layout = cameraLayoutForModel(model);
        const CameraForm opening = openingForm(layout, {}, QString(), QString());
        for (const CameraField& field : cameraFields()) {
            // Skipped rows have either no single number to read through field.number or no place
            // in this model's dialog.
            if (!field.holdsOneNumber() || !field.built(layout))
                continue;
            const int value = opening.*field.number;
            if (field.kind == FieldKind::Number) {
                QVERIFY2(value >= field.range.min && value <= field.range.max, field.key);
                continue;
            }
            const QStringList options = cameraFieldOptions(field, layout, englishOptions);
            QVERIFY2(!options.isEmpty(), field.key);
            // The value is an index into the list: with three options 0 to 2 pass and 3 fails.
            QVERIFY2(value >= 0 && value < options.size(), field.key);
        }
    }
};

QTEST_MAIN(TestCameraFields)
#include "test_camera_fields.moc"
