/*
 * Builds, writes and decodes 720-byte record files. When building, each record is scrambled first,
 * the CRC is taken over the scrambled bytes and a checksum record closes the file. Decoding checks
 * size and line ends, computes the CRC over the bytes as stored and only then unscrambles. Both
 * directions zero the global g_wCrc before calling Crc16 and read the result from it, so two runs
 * must not overlap.
 */
#include "mms/record_file.h"

#include "common/crc16.h"
#include "common/file_access.h"
#include "common/oem_text.h"

SetupRecord emptyRecord() {
    SetupRecord record{};
    record[58] = 0x0D;
    record[59] = 0x0A;
    return record;
}

SetupRecord textRecord(const QString& text) {
    SetupRecord record{};
    WideToOem(text, reinterpret_cast<char*>(record.data()), kRecordSize);
    // Set after the conversion, bytes 57 to 59 win over any text that reaches them, which leaves
    // room for 57 text bytes. The count is in UTF-16 units, not OEM bytes.
    record[57] = static_cast<uchar>(text.size() & 0xFF);
    record[58] = 0x0D;
    record[59] = 0x0A;
    return record;
}

bool fitsTextRecord(const QString& text) {
    SetupRecord record{};
    return WideToOem(text, reinterpret_cast<char*>(record.data()), kRecordSize) != 0;
}

void ScrambleRecord(SetupRecord& record) {
    for (int i = 0; i < kScrambledBytes; ++i) {
        // 0x41 inverts to 0xBE and is stored as 0xEB; a zero byte is stored as 0xFF.
        const uchar inverted = static_cast<uchar>(~record[static_cast<size_t>(i)]);
        record[static_cast<size_t>(i)] = static_cast<uchar>((inverted << 4) | (inverted >> 4));
    }
}

void UnscrambleRecord(SetupRecord& record) {
    for (int i = 0; i < kScrambledBytes; ++i) {
        const uchar value = record[static_cast<size_t>(i)];
        // Undoes the steps in reverse: 0xEB swaps back to 0xBE, which inverts to 0x41.
        const uchar swapped = static_cast<uchar>((value << 4) | (value >> 4));
        record[static_cast<size_t>(i)] = static_cast<uchar>(~swapped);
    }
}

QByteArray buildRecordFile(const QList<SetupRecord>& records, quint16 addend) {
    QByteArray file;
    file.reserve(kRecordFileSize);
    // The loop variable is a copy, so scrambling leaves the caller's records readable.
    for (SetupRecord record : records) {
        ScrambleRecord(record);
        file.append(reinterpret_cast<const char*>(record.data()), kRecordSize);
    }
    g_wCrc = 0;
    Crc16(reinterpret_cast<const uchar*>(file.constData()), file.size());
    // The sum wraps at 16 bits: 0xFFF0 plus 0x0055 gives 0x0045.
    const quint16 checksum = static_cast<quint16>((g_wCrc + addend) & 0xFFFF);
    SetupRecord checksumRecord = emptyRecord();
    // Low byte first, as decodeRecordFile reads it: 0x1234 puts 0x34 in byte 56 and 0x12 in byte
    // 57.
    checksumRecord[56] = static_cast<uchar>(checksum & 0xFF);
    checksumRecord[57] = static_cast<uchar>(checksum >> 8);
    file.append(reinterpret_cast<const char*>(checksumRecord.data()), kRecordSize);
    return file;
}

std::optional<Message> WriteRecordFile(const LocalPath& folder, const QString& fileName,
                                       const QList<SetupRecord>& records, quint16 addend) {
    if (auto failure =
            writeCardFile(folder, fileName, buildRecordFile(records, addend), kRecordFilePathLimit))
        return failure;
    // Earlier versions staged the records in a scratch file; one left behind by an interrupted
    // run would only confuse the camera, so it goes once the new file is safely written.
    removeFile(folder.child(QString::fromLatin1(kScratchFileName)));
    return std::nullopt;
}

std::optional<DecodedRecordFile> decodeRecordFile(const QByteArray& bytes, QString* error) {
    if (bytes.size() != kRecordFileSize) {
        if (error)
            *error = QStringLiteral("the file has %1 bytes; a record file has exactly %2")
                         .arg(bytes.size())
                         .arg(kRecordFileSize);
        return std::nullopt;
    }
    // The bound is inclusive so that the checksum record, number 11, is checked too. The exact
    // size test above keeps these indexes in range.
    for (int i = 0; i <= kDataRecordCount; ++i) {
        const int end = i * kRecordSize + kRecordSize;
        if (uchar(bytes[end - 2]) != 0x0D || uchar(bytes[end - 1]) != 0x0A) {
            if (error)
                *error = QStringLiteral("record %1 does not end in CR LF").arg(i);
            return std::nullopt;
        }
    }
    DecodedRecordFile decoded;
    g_wCrc = 0;
    Crc16(reinterpret_cast<const uchar*>(bytes.constData()), kDataRecordCount * kRecordSize);
    decoded.computedChecksum = static_cast<quint16>(g_wCrc & 0xFFFF);
    const int checksumOffset = kDataRecordCount * kRecordSize;
    // Without the uchar casts, a byte of 0x80 or more could be sign-extended and spoil the
    // combined value.
    decoded.storedChecksum = static_cast<quint16>(uchar(bytes[checksumOffset + 56]) |
                                                  (uchar(bytes[checksumOffset + 57]) << 8));
    for (int i = 0; i < kDataRecordCount; ++i) {
        SetupRecord record;
        std::copy_n(reinterpret_cast<const uchar*>(bytes.constData()) + i * kRecordSize,
                    kRecordSize, record.begin());
        UnscrambleRecord(record);
        decoded.records.append(record);
    }
    return decoded;
}

QString recordText(const SetupRecord& record) {
    int length = 0;
    // Stops before byte 57, which holds the character count, so a text that fills its space needs
    // no terminating zero.
    while (length < 57 && record[static_cast<size_t>(length)] != 0)
        ++length;
    return fromOem(QByteArray(reinterpret_cast<const char*>(record.data()), length));
}
