// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/record_bytes.h"
#include "mms/mms_form.h"
#include "mms/mms_rules.h"
#include "mms/operator_lookup.h"
#include "mms/setup_reader.h"
#include "network/operator_directory.h"

#include <QTest>

// The setup.dat reader: every value of the MMS dialogs comes back as the dialog held it, for
// each model's dialog, and a file that is not a setup.dat is refused with the reason.

namespace {
constexpr int kLanguage = 12;
constexpr int kTvMode = 0xC7;

enum class Ends { Low, High };

// A form of the model's dialog with every list and number at one end of what the dialog
// takes and, at the high end, every text at its length limit.
MmsForm edgeForm(int model, int mode, int international, Ends ends) {
    const MmsLayout layout = mmsLayoutForModel(model);
    const bool high = ends == Ends::High;
    MmsForm form;
    form.mode = mode;
    form.phoneType = international;
    form.status = high ? layout.smsChoice : 0; // "SMS" ends every MMS Status list
    form.apnType = high && mode == 1 ? 1 : 0;  // CSD is offered in Manual mode only
    form.picturesPerDay = high ? kPicturesPerDayRange.max : kPicturesPerDayRange.min;
    form.remoteHour = high ? kRemoteControlOff : 0;
    form.country = high ? kCountryCount - 1 : 0;
    form.operatorIndex = high ? mmsOperatorCount(form.country) - 1 : 0;
    if (!high)
        return form;
    form.url = filledText(QStringLiteral("http://mms.example/"), kMmsUrlLimit);
    form.apn = filledText(QStringLiteral("apn."), kMmsApnLimit);
    form.gateway = filledText(QStringLiteral("10.1.2.3/"), kMmsGatewayLimit);
    form.port = filledText(QStringLiteral("80"), kMmsPortLimit);
    form.account = filledText(QStringLiteral("compté-"), kMmsAccountLimit);
    form.password = filledText(QStringLiteral("p@ss-"), kMmsPasswordLimit);
    form.phone = filledText(QStringLiteral("+49"), phoneLengthLimit(layout, international));
    form.email = filledText(QStringLiteral("me@example.org-"), kMmsEmailLimit);
    form.recipient2 = filledText(QStringLiteral("+44"), layout.recipientLimit);
    form.recipient3 = filledText(QStringLiteral("you@example.net-"), layout.recipientLimit);
    return form;
}

struct Written {
    MmsForm form; // as the dialog holds it after Generate's directory lookup
    QByteArray bytes;
};

// What Generate writes: the chosen-network bytes are those of the directory lookup in Auto
// mode and 128 and 0 after a switch to Manual.
Written generate(int model, MmsForm form) {
    const ChosenNetwork network = lookUpOperator(form, kManualModeNetwork);
    const QList<SetupRecord> records =
        buildSetupRecords(mmsLayoutForModel(model), form, {kLanguage, kTvMode, "IBM437"}, network);
    return {form, buildRecordFile(records, setupAddend(form.phoneType != 0))};
}

// The values setup.dat keeps, named, for comparing two forms.
QStringList storedValues(const MmsForm& form) {
    QStringList values{
        QStringLiteral("mode=%1").arg(form.mode),
        QStringLiteral("status=%1").arg(form.status),
        QStringLiteral("apnType=%1").arg(form.apnType),
        QStringLiteral("picturesPerDay=%1").arg(form.picturesPerDay),
        QStringLiteral("remoteHour=%1").arg(form.remoteHour),
        QStringLiteral("international=%1").arg(form.phoneType),
        QStringLiteral("url=") + form.url,
        QStringLiteral("apn=") + form.apn,
        QStringLiteral("gateway=") + form.gateway,
        QStringLiteral("port=") + form.port,
        QStringLiteral("account=") + form.account,
        QStringLiteral("password=") + form.password,
        QStringLiteral("phone=") + form.phone,
        QStringLiteral("email=") + form.email,
        QStringLiteral("recipient2=") + form.recipient2,
        QStringLiteral("recipient3=") + form.recipient3,
    };
    // Manual mode keeps no list positions.
    if (form.mode == 0)
        values << QStringLiteral("country=%1").arg(form.country)
               << QStringLiteral("operator=%1").arg(form.operatorIndex);
    return values;
}

QByteArray sampleFile(int international) {
    MmsForm form = edgeForm(4, 1, international, Ends::High);
    return generate(4, form).bytes;
}
} // namespace

class TestSetupReader : public QObject {
    Q_OBJECT

  private Q_SLOTS:

    void everyValueReadsBack_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("international");
        QTest::addColumn<Ends>("ends");
        for (int model = 1; model <= kModelCount; ++model) {
            if (!modelInfo(model).mmsEnabled)
                continue;
            const char* name = modelInfo(model).listEntry;
            for (const int mode : {0, 1}) {
                for (const int international : {0, 1}) {
                    for (const Ends ends : {Ends::Low, Ends::High})
                        QTest::addRow("%s, %s, %s, %s ends", name, mode ? "Manual" : "Auto",
                                      international ? "International" : "Domestic",
                                      ends == Ends::High ? "high" : "low")
                            << model << mode << international << ends;
                }
            }
        }
    }
    void everyValueReadsBack() {
        QFETCH(int, model);
        QFETCH(int, mode);
        QFETCH(int, international);
        QFETCH(Ends, ends);
        const Written written = generate(model, edgeForm(model, mode, international, ends));

        const SetupFileReading reading = readSetupFile(written.bytes, "IBM437");

        QVERIFY(reading.wellFormed);
        QVERIFY2(reading.valid, qPrintable(reading.problem));
        QCOMPARE(reading.problem, QString());
        QCOMPARE(storedValues(reading.values), storedValues(written.form));
        QCOMPARE(reading.language, kLanguage);
        QCOMPARE(reading.tvMode, kTvMode);
        const ChosenNetwork writtenNetwork =
            mode == 0 ? ChosenNetwork{written.form.country, written.form.operatorIndex}
                      : kManualModeNetwork;
        QCOMPARE(reading.network(), writtenNetwork);
        // What a window filled from the card would write again is the very same file.
        const QList<SetupRecord> again =
            buildSetupRecords(mmsLayoutForModel(model), reading.values,
                              {reading.language, reading.tvMode, "IBM437"}, reading.network());
        QCOMPARE(buildRecordFile(again, setupAddend(reading.values.phoneType != 0)).toHex(' '),
                 written.bytes.toHex(' '));
    }

    // Tens and units are stored apart.
    void picturesPerDay_data() {
        QTest::addColumn<int>("pictures");
        for (const int pictures : {0, 1, 9, 10, 42, 90, 99})
            QTest::addRow("%d", pictures) << pictures;
    }
    void picturesPerDay() {
        QFETCH(int, pictures);
        MmsForm form = edgeForm(3, 1, 0, Ends::Low);
        form.picturesPerDay = pictures;
        QCOMPARE(readSetupFile(generate(3, form).bytes, "IBM437").values.picturesPerDay, pictures);
    }

    // The camera reads the status from its own code: "SMS" of a three-entry list is code 3.
    void statusCode_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        QTest::newRow("B270MG SMS") << 5 << 2 << 3;
        QTest::newRow("B380MG SMS") << 6 << 2 << 3;
        QTest::newRow("B270MG VGA") << 5 << 1 << 1;
        QTest::newRow("B140MG SMS") << 3 << 3 << 3;
        QTest::newRow("B140MG QVGA") << 3 << 2 << 2;
        QTest::newRow("C140MG SMS") << 4 << 2 << 2;
        QTest::newRow("B381MG-1080P Off") << 17 << 0 << 0;
    }
    void statusCode() {
        QFETCH(int, model);
        QFETCH(int, status);
        QFETCH(int, code);
        MmsForm form = edgeForm(model, 1, 0, Ends::Low);
        form.status = status;
        const SetupFileReading reading = readSetupFile(generate(model, form).bytes, "IBM437");
        QCOMPARE(reading.values.status, status);
        QCOMPARE(reading.statusCode, code);
    }

    // The International addend is taken only with the International phone type, and a file
    // of that type written without it is taken as well.
    void checksum_data() {
        QTest::addColumn<int>("international");
        QTest::addColumn<int>("shift"); // added to the stored checksum
        QTest::addColumn<QString>("problem");
        QTest::newRow("Domestic") << 0 << 0 << QString();
        QTest::newRow("Domestic with the International addend")
            << 0 << int(kSetupInternationalAddend) << "checksum mismatch";
        QTest::newRow("International with its addend") << 1 << 0 << QString();
        QTest::newRow("International without the addend")
            << 1 << -int(kSetupInternationalAddend) << QString();
        QTest::newRow("International, another addend") << 1 << 1 << "with the International addend";
    }
    void checksum() {
        QFETCH(int, international);
        QFETCH(int, shift);
        QFETCH(QString, problem);
        QByteArray bytes = sampleFile(international);
        const auto stored = quint16(uchar(bytes[716]) | uchar(bytes[717]) << 8);
        const auto shifted = quint16(stored + shift);
        bytes[716] = char(shifted & 0xFF);
        bytes[717] = char(shifted >> 8);

        const SetupFileReading reading = readSetupFile(bytes, "IBM437");

        QVERIFY(reading.wellFormed);
        QCOMPARE(reading.valid, problem.isEmpty());
        QVERIFY2(reading.problem.contains(problem), qPrintable(reading.problem));
        QCOMPARE(reading.problem.isEmpty(), problem.isEmpty());
        QCOMPARE(reading.values.phone, edgeForm(4, 1, international, Ends::High).phone);
    }
};

QTEST_GUILESS_MAIN(TestSetupReader)
#include "test_setup_reader.moc"
