// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/oem_text.h"
#include "fixtures/record_bytes.h"
#include "fixtures/write_faults.h"
#include "records/record_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {
// Takes the record by value because scrambleRecord works in place: the caller's plain record stays
// intact for later comparison.
SetupRecord scrambled(SetupRecord record) {
    scrambleRecord(record);
    return record;
}

// The checksum is in the twelfth record, which starts at byte 660 (11 * 60), at its bytes 56 and
// 57 with the low byte first: 34 12 reads as 0x1234. Without the uchar casts a byte of 0x80 or
// more could be sign-extended and spoil the other half.
quint16 storedChecksum(const QByteArray& file) {
    return quint16(uchar(file[660 + 56]) | (uchar(file[660 + 57]) << 8));
}

QList<SetupRecord> sampleRecords() {
    QList<SetupRecord> records;
    SetupRecord control = emptyRecord();
    control[0] = 1;
    control[10] = 25;
    control[55] = 1;
    records << control;
    const char* texts[] = {"http://mms", "cmwap", "10.0.0.172", "80", "13800138000",
                           "a@b.cn",     "user",  "secret",     "",   "13900139000"};
    for (const char* text : texts)
        records << textRecord(QString::fromLatin1(text), "IBM437");
    return records;
}

// A file that cannot be opened reads as empty, so a comparison with real content fails instead of
// passing by accident.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The QFile closes on return and so flushes its buffer before a test looks at the file. A short
// write counts as failure.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestRecordFile : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir m_root;
    QString m_folder;

    // An existing folder whose path has exactly `length` characters.
    QString folderOfLength(int length) {
        const QString base = m_root.path() + QLatin1Char('/');
        // Pads the last part of the path with the letter f: a base of 21 characters needs 69 of
        // them to reach 90. The base must be shorter than the wanted length, otherwise nothing is
        // added and the length is wrong.
        const QString folder = base + QString(length - int(base.size()), QLatin1Char('f'));
        return QDir().mkpath(folder) ? folder : QString();
    }

  private Q_SLOTS:
    void init() {
        QVERIFY(m_root.isValid());
        m_folder = m_root.filePath(QString::fromLatin1(QTest::currentTestFunction()) +
                                   QString::fromLatin1(QTest::currentDataTag()).remove(' '));
        QVERIFY(QDir().mkpath(m_folder));
    }

    void scramble_data() {
        QTest::addColumn<int>("plain");
        QTest::addColumn<int>("stored");
        QTest::newRow("00") << 0x00 << 0xFF;
        // The pairs fit a swap of the two hex digits followed by inverting all bits: 0x41 becomes
        // 0x14, then 0xEB.
        QTest::newRow("41") << 0x41 << 0xEB;
        QTest::newRow("03") << 0x03 << 0xCF;
        QTest::newRow("80") << 0x80 << 0xF7;
        QTest::newRow("FF") << 0xFF << 0x00;
        QTest::newRow("0D") << 0x0D << 0x2F;
    }
    void scramble() {
        QFETCH(int, plain);
        QFETCH(int, stored);
        SetupRecord record;
        record.fill(uchar(plain));
        scrambleRecord(record);
        // Only bytes 0 to 49 are scrambled. The last ten stay plain, among them the length at byte
        // 57 and the CR LF at 58 and 59.
        for (int i = 0; i < 50; ++i)
            QCOMPARE(int(record[size_t(i)]), stored);
        for (int i = 50; i < 60; ++i)
            QCOMPARE(int(record[size_t(i)]), plain);
    }

    void unscrambleUndoesScramble() {
        // All 256 values are tried in all 60 positions, so both the scrambled part and the plain
        // tail must come back unchanged.
        for (int value = 0; value < 256; ++value) {
            SetupRecord record;
            record.fill(uchar(value));
            scrambleRecord(record);
            unscrambleRecord(record);
            for (const uchar byte : record)
                QCOMPARE(int(byte), value);
        }
    }

    void storedTextRecords_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("stored");
        QByteArray port = hex("7cfc7cfc");
        port.append(46, '\xFF');
        port.append(7, '\0');
        port.append(hex("040d0a"));
        QTest::newRow("port 8080") << QStringLiteral("8080") << port;
        QByteArray empty(50, '\xFF');
        empty.append(7, '\0');
        empty.append(hex("000d0a"));
        QTest::newRow("empty") << QString() << empty;
    }
    void storedTextRecords() {
        QFETCH(QString, text);
        QFETCH(QByteArray, stored);
        QCOMPARE(bytesOf(scrambled(textRecord(text, "IBM437"))).toHex(' '), stored.toHex(' '));
    }

    // The text needs its bytes and a zero within 60 bytes; bytes 57..59 are set afterwards.
    void textRecordLimits_data() {
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("textBytes"); // text bytes kept before byte 57
        QTest::addColumn<int>("lengthByte");
        QTest::newRow("50 characters") << QByteArray("IBM437") << QString(50, 'a') << 50 << 50;
        QTest::newRow("56 characters") << QByteArray("IBM437") << QString(56, 'a') << 56 << 56;
        QTest::newRow("57 characters lose nothing before 57")
            << QByteArray("IBM437") << QString(57, 'a') << 57 << 57;
        QTest::newRow("59 characters lose their tail")
            << QByteArray("IBM437") << QString(59, 'a') << 57 << 59;
        QTest::newRow("60 characters are not stored")
            << QByteArray("IBM437") << QString(60, 'a') << 0 << 60;
        QTest::newRow("length kept to 8 bits")
            << QByteArray("IBM437") << QString(300, 'a') << 0 << 44;
        QTest::newRow("Chinese counts characters")
            << QByteArray("GBK") << QStringLiteral("中文") << 4 << 2;
        QTest::newRow("30 Chinese characters need 61 bytes")
            << QByteArray("GBK") << QString(30, QChar(0x4E2D)) << 0 << 30;
    }
    void textRecordLimits() {
        QFETCH(QByteArray, codePage);
        QFETCH(QString, text);
        QFETCH(int, textBytes);
        QFETCH(int, lengthByte);
        const QByteArray record = bytesOf(textRecord(text, codePage));
        QCOMPARE(record.left(textBytes), toOem(text, codePage).left(textBytes));
        QCOMPARE(record.mid(textBytes, 57 - textBytes), QByteArray(57 - textBytes, '\0'));
        QCOMPARE(int(uchar(record[57])), lengthByte);
        QCOMPARE(record.mid(58), hex("0d0a"));
    }

    void recordTextReadsUpToTheZero() {
        QCOMPARE(recordText(textRecord(QStringLiteral("中国移动 cmwap"), "GBK"), "GBK"),
                 QStringLiteral("中国移动 cmwap"));
        QCOMPARE(recordText(textRecord(QString(), "GBK"), "GBK"), QString());
    }

    void emptyControlRecord() {
        QByteArray expected(58, '\0');
        expected.append(hex("0d0a"));
        QCOMPARE(bytesOf(emptyRecord()), expected);
    }

    void fileLayout_data() {
        QTest::addColumn<int>("addend");
        QTest::newRow("no addend") << 0;
        QTest::newRow("setup International addend") << int(kSetupInternationalAddend);
        QTest::newRow("smtp addend") << int(kSmtpAddend);
        // Adding 0xFFFF is the same as subtracting 1 in 16 bits: a CRC of 0x1234 is stored as
        // 0x1233.
        QTest::newRow("addend wraps at 16 bits") << 0xFFFF;
    }
    void fileLayout() {
        QFETCH(int, addend);
        const QList<SetupRecord> records = sampleRecords();
        const QByteArray file = buildRecordFile(records, quint16(addend));
        QCOMPARE(file.size(), 720);
        for (int i = 0; i < 11; ++i)
            QCOMPARE(file.mid(i * 60, 60), bytesOf(scrambled(records[i])));
        for (int i = 0; i < 12; ++i)
            QCOMPARE(file.mid(i * 60 + 58, 2), hex("0d0a"));
        // The checksum record is not scrambled; otherwise its first 50 zeros would read FF.
        QCOMPARE(file.mid(660, 56), QByteArray(56, '\0'));
        // The CRC is taken from the finished file, so it covers the records as scrambled, and the
        // addend comes on top.
        QCOMPARE(storedChecksum(file), quint16((referenceCrc(file, 660) + addend) & 0xFFFF));
    }

    void theAddendsDiffer() {
        // With a zero addend or two equal ones, a forgotten or mixed-up addend would leave the
        // same checksum and go unnoticed.
        QVERIFY(kSetupInternationalAddend != 0);
        QVERIFY(kSmtpAddend != 0);
        QVERIFY(kSetupInternationalAddend != kSmtpAddend);
    }

    void decodeReadsBack() {
        const QList<SetupRecord> records = sampleRecords();
        QString error;
        const auto decoded = readStoredRecords(buildRecordFile(records, kSmtpAddend), &error);
        QVERIFY2(decoded, qPrintable(error));
        QCOMPARE(decoded->records.size(), 11);
        for (int i = 0; i < 11; ++i)
            QCOMPARE(bytesOf(decoded->records[i]), bytesOf(records[i]));
        QCOMPARE(quint16(decoded->storedChecksum - decoded->computedChecksum), kSmtpAddend);
        QCOMPARE(recordText(decoded->records[3], "IBM437"), QStringLiteral("10.0.0.172"));
    }

    void decodeRefusesForeignFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("truncated") << buildRecordFile(sampleRecords(), 0).left(700);
        QTest::newRow("too long") << buildRecordFile(sampleRecords(), 0) + "x";
        QTest::newRow("empty") << QByteArray();
        QByteArray noLineEnd = buildRecordFile(sampleRecords(), 0);
        noLineEnd[5 * 60 + 59] = 'x';
        QTest::newRow("record without CR LF") << noLineEnd;
    }
    void decodeRefusesForeignFiles() {
        QFETCH(QByteArray, bytes);
        QString error;
        QVERIFY(!readStoredRecords(bytes, &error));
        QVERIFY(!error.isEmpty());
    }

    void writeRecordFile() {
        const QList<SetupRecord> records = sampleRecords();
        // The leading :: is needed because this test has the same name and would hide the free
        // function. An empty result means success; a message means failure.
        QVERIFY(
            !::writeRecordFile(m_folder, QStringLiteral("setup.dat"), buildRecordFile(records, 0)));
        QCOMPARE(readFile(QDir(m_folder).filePath(QStringLiteral("setup.dat"))),
                 buildRecordFile(records, 0));
        // Hidden files are listed too, so a leftover scratch file shows up even under a dot name.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("setup.dat")});
    }

    void leftoversOfAnEarlierRunGo() {
        const QString setup = QDir(m_folder).filePath(QStringLiteral("setup.dat"));
        const QString scratch = QDir(m_folder).filePath(QStringLiteral("mms.dat"));
        // The old file is longer than the new 720 bytes, so writing over it without cutting it off
        // would leave a visible tail.
        QVERIFY(writeFile(setup, QByteArray(1000, 'o')));
        QVERIFY(writeFile(scratch, QByteArray(333, 's')));
        QVERIFY(!::writeRecordFile(m_folder, QStringLiteral("setup.dat"),
                                   buildRecordFile(sampleRecords(), 0)));
        QCOMPARE(readFile(setup), buildRecordFile(sampleRecords(), 0));
        QVERIFY(!QFile::exists(scratch));
    }

    // A write that fails part way removes nothing: neither the old file nor an old scratch
    // file, which goes only once the new file is safely on the card.
    void failingWriteKeepsTheOldFile() {
        if (!FileSizeLimit::isAvailable())
            QSKIP(kNoFileSizeLimit);
        const QString setup = QDir(m_folder).filePath(QStringLiteral("setup.dat"));
        const QString scratch = QDir(m_folder).filePath(QStringLiteral("mms.dat"));
        const QByteArray old = buildRecordFile(sampleRecords(), kSetupInternationalAddend);
        QVERIFY(writeFile(setup, old));
        QVERIFY(writeFile(scratch, QByteArray(333, 's')));
        QList<SetupRecord> changed = sampleRecords();
        changed[0][0] = 3;
        std::optional<Message> message;
        {
            const FileSizeLimit limit(kRecordFileSize / 2);
            message = ::writeRecordFile(m_folder, QStringLiteral("setup.dat"),
                                        buildRecordFile(changed, 0));
        }
        QVERIFY(message);
        QVERIFY2(message->english().contains(QDir::toNativeSeparators(setup)),
                 qPrintable(message->english()));
        QCOMPARE(readFile(setup), old);
        QCOMPARE(readFile(scratch), QByteArray(333, 's'));
        QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("mms.dat"), QStringLiteral("setup.dat")}));
    }

    void missingFolder() {
        const QString folder = QDir(m_folder).filePath(QStringLiteral("no-card"));
        const auto message = ::writeRecordFile(folder, QStringLiteral("smtp.dat"),
                                               buildRecordFile(sampleRecords(), kSmtpAddend));
        QVERIFY(message);
        QVERIFY2(message->english().contains(QDir::toNativeSeparators(folder)),
                 qPrintable(message->english()));
        // A missing folder must be reported, not created.
        QVERIFY(!QDir(folder).exists());
    }

    void readOnlyFolder() {
#ifdef Q_OS_WIN
        QSKIP("needs folder rights that refuse new files: Windows ignores a folder's read-only "
              "attribute, and Wine keeps no access rights (ACLs); a read-only drive is tested "
              "in engine_test_card_file's writeProtectedCard");
#else
        if (geteuid() == 0)
            QSKIP("Running as root: folder permissions do not stop root from writing.");
#endif
        QVERIFY(QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const auto message = ::writeRecordFile(m_folder, QStringLiteral("setup.dat"),
                                               buildRecordFile(sampleRecords(), 0));
        QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
        QVERIFY(message);
        QVERIFY(message->english().contains(QDir::toNativeSeparators(m_folder)));
        QVERIFY(QDir(m_folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // Full paths stay within 99 characters: "<folder>/setup.dat" and "<folder>/smtp.dat".
    void pathLimit_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("folderLength");
        QTest::addColumn<bool>("accepted");
        // 89 + 1 for the slash + 9 for setup.dat makes 99, and a folder of 90 makes 100. The name
        // smtp.dat is one shorter, so its folder may have 90: 90 + 1 + 8 = 99.
        QTest::newRow("setup.dat, folder of 89") << QStringLiteral("setup.dat") << 89 << true;
        QTest::newRow("setup.dat, folder of 90") << QStringLiteral("setup.dat") << 90 << false;
        QTest::newRow("smtp.dat, folder of 90") << QStringLiteral("smtp.dat") << 90 << true;
        QTest::newRow("smtp.dat, folder of 91") << QStringLiteral("smtp.dat") << 91 << false;
    }
    void pathLimit() {
        QFETCH(QString, fileName);
        QFETCH(int, folderLength);
        QFETCH(bool, accepted);
        const QString folder = folderOfLength(folderLength);
        QVERIFY(!folder.isEmpty());
        // At 90 characters the scratch file's own path is within the limit while setup.dat's
        // is not: the refusal must leave it in place and name the file being written.
        const QString scratch = QDir(folder).filePath(QStringLiteral("mms.dat"));
        // The two rows of length 90 share one folder, since its path depends on the length alone,
        // so the scratch file is written anew for each.
        QVERIFY(writeFile(scratch, "staged"));
        const auto message =
            ::writeRecordFile(folder, fileName, buildRecordFile(sampleRecords(), 0));
        QCOMPARE(!message, accepted);
        QCOMPARE(QFile::exists(QDir(folder).filePath(fileName)), accepted);
        // The scratch file goes exactly when the write succeeds; a refusal has to come before
        // anything is removed.
        QCOMPARE(QFile::exists(scratch), !accepted);
        if (!accepted) {
            QVERIFY2(message->english().contains(QDir::toNativeSeparators(folder)),
                     qPrintable(message->english()));
            QVERIFY2(message->english().contains(QStringLiteral("\"%1\"").arg(fileName)),
                     qPrintable(message->english()));
        }
    }
};

QTEST_GUILESS_MAIN(TestRecordFile)
#include "test_record_file.moc"
