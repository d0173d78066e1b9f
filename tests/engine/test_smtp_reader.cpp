// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/crc16.h"
#include "common/text_table.h"
#include "fixtures/record_bytes.h"
#include "mms/mms_rules.h"
#include "network/operator_directory.h"
#include "smtp/smtp_reader.h"
#include "smtp/smtp_records.h"

#include <QTest>

// The smtp.dat reader: every value of both e-mail dialogs comes back as the dialog held it, the
// header variant is told where it can be, and a file that is not a smtp.dat is refused with
// the reason.

Q_DECLARE_METATYPE(SmtpHeaderReading)

namespace {
// Builds smtp.dat contents in memory from dialog forms, reads them back with readSmtpFile and
// compares the result with the form that was written. edgeForm supplies the form, generate turns
// it into bytes and keeps the form those bytes came from, and storedValues reduces two forms to
// the fields the file can hold. For header and checksum cases the bytes are altered, either before
// the checksum is computed or after. The test class has no data members, so each row depends only
// on its own columns.
constexpr int kLanguage = 9;

enum class Ends { Low, High };

// A form of the dialog with every list and number at one end of what the dialog takes and, at
// the high end, every text at its length limit.
SmtpForm edgeForm(SmtpDialogKind kind, int mode, Ends ends) {
    const bool high = ends == Ends::High;
    SmtpForm form;
    form.mode = mode;
    // List positions count from 0, so the high end is the list's size minus one; a list of three
    // entries gives 2.
    form.smtpStatus =
        high ? int(localOptions(QStringLiteral("smtp.status_list"), kLanguageEnglish).size()) - 1
             : 0;
    form.picturesPerDay = high ? kPicturesPerDayRange.max : kPicturesPerDayRange.min;
    form.country = high ? kGprsCountryCount - 1 : 0;
    // The dialog's operator list holds "Other" alone in Manual mode.
    form.operatorIndex = high && mode == 0 ? gprsOperatorCount(form.country) - 1 : 0;
    form.remoteHour = high ? kSmtpRemoteControlOff : 0;
    // The low end stops here, so its texts stay at SmtpForm's defaults and kind has no influence
    // on it; kind only sets the address limits further down.
    if (!high)
        return form;
    form.apn = filledText(QStringLiteral("internet."), kGprsFieldLimit);
    // The é is one byte in IBM437 but two in UTF-8, so this text comes back unchanged only if
    // writer and reader use the same code page.
    form.account = filledText(QStringLiteral("compté-"), kGprsFieldLimit);
    form.gprsPassword = filledText(QStringLiteral("gprs-"), kGprsFieldLimit);
    form.smtpServer = filledText(QStringLiteral("smtp.example.org/"), kSmtpServerLimit);
    form.smtpPort = filledText(QStringLiteral("587"), kSmtpPortLimit);
    form.senderEmail =
        filledText(QStringLiteral("camera@example.org-"), smtpLayout(kind).addressLimit);
    form.senderPassword = filledText(QStringLiteral("sender-"), kGprsFieldLimit);
    form.recipientEmail =
        filledText(QStringLiteral("me@example.net-"), smtpLayout(kind).addressLimit);
    form.phoneNumber = filledText(QStringLiteral("+49"), kSmtpPhoneLimit);
    return form;
}

// Keeps the bytes together with the form they were made from. Comparing with the form handed to
// generate would miss whatever the directory lookup changed.
struct Written {
    SmtpForm form; // as the dialog holds it after Generate's directory lookup
    QByteArray bytes;
};

// The form is taken by value and replaced by the lookup's result before the records are built, so
// the returned form and the bytes agree.
Written generate(SmtpHeaderVariant variant, SmtpForm form) {
    form = withDirectoryTexts<SmtpRecords>(form);
    return {form,
            buildRecordFile(buildSmtpRecords(variant, form, kLanguage, "IBM437"), kSmtpAddend)};
}

// A file with the header bytes 6..8 set to `header`, checksum mended.
QByteArray withHeader(const QList<int>& header) {
    // The header is changed in the records, not in the finished file, so buildRecordFile computes
    // the checksum over the new bytes and the file stays valid. The list needs at least three
    // entries: {5, 6, 7} puts 5 at byte 6, 6 at byte 7 and 7 at byte 8 of the first record.
    QList<SetupRecord> records = buildSmtpRecords(
        SmtpHeaderVariant::Full, edgeForm(SmtpDialogKind::Full, 0, Ends::Low), kLanguage, "IBM437");
    for (int i = 0; i < 3; ++i)
        records[0][size_t(6 + i)] = uchar(header.at(i));
    return buildRecordFile(records, kSmtpAddend);
}

// The values smtp.dat keeps for the header variant, named, for comparing two forms.
QStringList storedValues(SmtpHeaderVariant variant, const SmtpForm& form) {
    // Each value carries its name so that a failed QCOMPARE shows which field differs. Both sides
    // must be built with the same variant, or the lists differ in length.
    QStringList values{
        QStringLiteral("mode=%1").arg(form.mode),
        QStringLiteral("picturesPerDay=%1").arg(form.picturesPerDay),
        QStringLiteral("remoteHour=%1").arg(form.remoteHour),
        QStringLiteral("apn=") + form.apn,
        QStringLiteral("account=") + form.account,
        QStringLiteral("gprsPassword=") + form.gprsPassword,
        QStringLiteral("server=") + form.smtpServer,
        QStringLiteral("port=") + form.smtpPort,
        QStringLiteral("sender=") + form.senderEmail,
        QStringLiteral("senderPassword=") + form.senderPassword,
        QStringLiteral("recipient=") + form.recipientEmail,
        QStringLiteral("phone=") + form.phoneNumber,
    };
    // Only the full header has a byte for the status; the compact one would give back the default
    // instead of what was in the form.
    if (variant == SmtpHeaderVariant::Full)
        values << QStringLiteral("status=%1").arg(form.smtpStatus);
    // Manual mode keeps no list positions.
    if (form.mode == 0)
        values << QStringLiteral("country=%1").arg(form.country)
               << QStringLiteral("operator=%1").arg(form.operatorIndex);
    return values;
}

QByteArray sampleFile() {
    return generate(SmtpHeaderVariant::Full, edgeForm(SmtpDialogKind::Full, 1, Ends::High)).bytes;
}
} // namespace

// QTest pairs the slots by name: X_data runs first and fills the rows, then X runs once for each
// row and fetches the columns by their names.
class TestSmtpReader : public QObject {
    Q_OBJECT

  private Q_SLOTS:

    void everyValueReadsBack_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("mode");
        QTest::addColumn<Ends>("ends");
        // Models are numbered from 1. Each one with e-mail gives four rows, two modes by two ends,
        // and a model without it is skipped.
        for (int model = 1; model <= kModelCount; ++model) {
            const ModelInfo& info = modelInfo(model);
            if (!info.smtpEnabled)
                continue;
            for (const int mode : {0, 1}) {
                for (const Ends ends : {Ends::Low, Ends::High})
                    QTest::addRow("%s (%s), %s, %s ends", info.listEntry,
                                  info.smtp == SmtpDialogKind::Full ? "full" : "compact",
                                  mode ? "Manual" : "Auto", ends == Ends::High ? "high" : "low")
                        << model << mode << ends;
            }
        }
    }
    void everyValueReadsBack() {
        QFETCH(int, model);
        QFETCH(int, mode);
        QFETCH(Ends, ends);
        const SmtpDialogKind kind = modelInfo(model).smtp;
        const SmtpHeaderVariant variant = smtpLayout(kind).header;
        const Written written = generate(variant, edgeForm(kind, mode, ends));

        // The variant is passed in, so the header is expected as exactly Full or Compact, even
        // where its bytes would fit both.
        const SmtpFileReading reading = readSmtpFile(written.bytes, variant, "IBM437");

        QVERIFY(reading.wellFormed);
        QVERIFY2(reading.valid, qPrintable(reading.problem));
        QCOMPARE(reading.problem, QString());
        QCOMPARE(reading.header, variant == SmtpHeaderVariant::Full ? SmtpHeaderReading::Full
                                                                    : SmtpHeaderReading::Compact);
        QCOMPARE(storedValues(variant, reading.values), storedValues(variant, written.form));
        QCOMPARE(reading.language, kLanguage);
        // In Manual mode the country byte holds a fixed marker instead of a list position, while
        // the operator byte is 0 because edgeForm leaves the index there.
        QCOMPARE(reading.countryByte, mode == 0 ? written.form.country : kManualModeCountry);
        QCOMPARE(reading.operatorByte, written.form.operatorIndex);
        QCOMPARE(reading.senderName, written.form.senderEmail.section(QLatin1Char('@'), 0, 0));
        // What a window filled from the card would write again is the very same file.
        QCOMPARE(
            buildRecordFile(buildSmtpRecords(variant, reading.values, reading.language, "IBM437"),
                            kSmtpAddend)
                .toHex(' '),
            written.bytes.toHex(' '));
    }

    // Without the model the header bytes tell the variant, except where both fit.
    void headerWithoutTheModel_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<SmtpHeaderReading>("header");
        QTest::addColumn<int>("status"); // -1: not read
        QTest::addColumn<int>("remoteHour");
        QTest::addColumn<QList<int>>("headerBytes");

        // The low form serves both variants, since its contents do not depend on the dialog kind.
        // Only status and hour vary from row to row.
        const auto written = [](SmtpHeaderVariant variant, int status, int hour) {
            SmtpForm form = edgeForm(SmtpDialogKind::Full, 0, Ends::Low);
            form.smtpStatus = status;
            form.remoteHour = hour;
            return generate(variant, form).bytes;
        };
        // A full header holds the status, the hour and a fixed 1, so status 2 at hour 7 gives 2,
        // 7, 1.
        QTest::newRow("full, SMS at hour 7")
            << written(SmtpHeaderVariant::Full, 2, 7) << SmtpHeaderReading::Full << 2 << 7
            << QList<int>{2, 7, 1};
        QTest::newRow("full, Off, remote control off")
            << written(SmtpHeaderVariant::Full, 0, kSmtpRemoteControlOff) << SmtpHeaderReading::Full
            << 0 << kSmtpRemoteControlOff << QList<int>{0, 25, 1};
        // A compact header holds 1, 1 and the hour. The 0 in last place rules out the full form,
        // and the status 2 passed in is not stored, hence -1.
        QTest::newRow("compact, hour 0")
            << written(SmtpHeaderVariant::Compact, 2, 0) << SmtpHeaderReading::Compact << -1 << 0
            << QList<int>{1, 1, 0};
        // Status 1 at hour 1 gives 1, 1, 1, the same bytes as a compact header at hour 1. Both
        // readings agree on the hour, so it is still reported, but the status is not.
        QTest::newRow("full, VGA at hour 1")
            << written(SmtpHeaderVariant::Full, 1, 1) << SmtpHeaderReading::FullOrCompact << -1 << 1
            << QList<int>{1, 1, 1};
        QTest::newRow("compact, hour 1")
            << written(SmtpHeaderVariant::Compact, 0, 1) << SmtpHeaderReading::FullOrCompact << -1
            << 1 << QList<int>{1, 1, 1};
        QTest::newRow("neither") << withHeader({5, 6, 7}) << SmtpHeaderReading::Unknown << -1 << -1
                                 << QList<int>{5, 6, 7};
    }
    void headerWithoutTheModel() {
        QFETCH(QByteArray, bytes);
        QFETCH(SmtpHeaderReading, header);
        QFETCH(int, status);
        QFETCH(int, remoteHour);
        QFETCH(QList<int>, headerBytes);
        // A field the reader leaves alone must equal that of a fresh form, so the expectation
        // follows SmtpForm's defaults.
        const SmtpForm unread;

        const SmtpFileReading reading = readSmtpFile(bytes, std::nullopt, "IBM437");

        // An ambiguous or unknown header does not make the file invalid; only the header reading
        // tells of it.
        QVERIFY2(reading.valid, qPrintable(reading.problem));
        QCOMPARE(reading.header, header);
        QCOMPARE(reading.values.smtpStatus, status < 0 ? unread.smtpStatus : status);
        QCOMPARE(reading.values.remoteHour, remoteHour < 0 ? unread.remoteHour : remoteHour);
        QCOMPARE(reading.headerBytes, headerBytes);
    }

    // With the variant given, the header is read as that variant, whatever its bytes.
    void headerOfTheModel_data() {
        QTest::addColumn<SmtpHeaderVariant>("variant");
        QTest::addColumn<SmtpHeaderReading>("header");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("remoteHour");
        // From the bytes 5, 6, 7 the full variant takes status 5 and hour 6, and the compact one
        // takes hour 7 and leaves the status at its default.
        QTest::newRow("full") << SmtpHeaderVariant::Full << SmtpHeaderReading::Full << 5 << 6;
        QTest::newRow("compact") << SmtpHeaderVariant::Compact << SmtpHeaderReading::Compact
                                 << SmtpForm().smtpStatus << 7;
    }
    void headerOfTheModel() {
        QFETCH(SmtpHeaderVariant, variant);
        QFETCH(SmtpHeaderReading, header);
        QFETCH(int, status);
        QFETCH(int, remoteHour);
        const SmtpFileReading reading = readSmtpFile(withHeader({5, 6, 7}), variant, "IBM437");
        QCOMPARE(reading.header, header);
        QCOMPARE(reading.values.smtpStatus, status);
        QCOMPARE(reading.values.remoteHour, remoteHour);
    }

    void checksum_data() {
        QTest::addColumn<int>("shift"); // added to the stored checksum
        QTest::addColumn<bool>("valid");
        QTest::newRow("with its addend") << 0 << true;
        // Taking the addend away from the stored sum gives what a file summed without it would
        // hold; the next row swaps in the other addend the same way.
        QTest::newRow("without its addend") << -int(kSmtpAddend) << false;
        QTest::newRow("with the setup.dat addend")
            << int(kSetupInternationalAddend) - int(kSmtpAddend) << false;
        QTest::newRow("one more") << 1 << false;
    }
    void checksum() {
        QFETCH(int, shift);
        QFETCH(bool, valid);
        QByteArray bytes = sampleFile();
        // The checksum is stored low byte first, so 0x34, 0x12 reads as 0x1234. Without the uchar
        // casts a byte above 0x7F could be sign-extended and spoil the upper bits.
        const auto stored = quint16(uchar(bytes[716]) | uchar(bytes[717]) << 8);
        // The cast wraps modulo 65536, so a negative shift below zero still gives a 16-bit value:
        // 0 shifted by -1 becomes 65535.
        const auto shifted = quint16(stored + shift);
        bytes[716] = char(shifted & 0xFF);
        bytes[717] = char(shifted >> 8);

        const SmtpFileReading reading = readSmtpFile(bytes, SmtpHeaderVariant::Full, "IBM437");

        // A wrong checksum makes the file invalid but not malformed; the two flags are separate
        // answers.
        QVERIFY(reading.wellFormed);
        QCOMPARE(reading.valid, valid);
        // The records were not touched, so the sum they give is still the original one, and the
        // shifted value is what the file holds.
        if (!valid)
            QCOMPARE(reading.problem,
                     QStringLiteral("checksum mismatch: the file holds %1, its records give %2")
                         .arg(checksumText(shifted), checksumText(stored)));
    }
};

QTEST_GUILESS_MAIN(TestSmtpReader)
#include "test_smtp_reader.moc"
