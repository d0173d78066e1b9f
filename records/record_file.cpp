// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/record_file.h"

#include "common/crc16.h"
#include "common/file_access.h"
#include "common/oem_text.h"

namespace {
// `record` must point at 60 readable bytes, so the caller checks the size first. Bytes 58 and 59
// lie past the scrambled part, so this works on stored records as they are.
bool endsInLineEnd(const char* record) {
    return record[kLineEndOffset] == '\r' && record[kLineEndOffset + 1] == '\n';
}
} // namespace

SetupRecord emptyRecord() {
    SetupRecord record{};
    record[kLineEndOffset] = 0x0D;
    record[kLineEndOffset + 1] = 0x0A;
    return record;
}

SetupRecord textRecord(const QString& text, const QByteArray& codePage) {
    SetupRecord record{};
    // Has to come before the writes below: the conversion may use all 60 bytes, and the count and
    // CR LF must win over text that reaches them.
    wideToOem(text, codePage, reinterpret_cast<char*>(record.data()), kRecordSize);
    // Counts UTF-16 units, not encoded bytes: two Chinese characters in GBK fill four bytes but
    // count as 2. A size of 300 would be stored as 44.
    record[kTextLengthOffset] = static_cast<uchar>(text.size() & 0xFF);
    record[kLineEndOffset] = 0x0D;
    record[kLineEndOffset + 1] = 0x0A;
    return record;
}

bool fitsTextRecord(const QString& text, const QByteArray& codePage) {
    SetupRecord record{};
    // The smaller buffer is the test: text and terminating zero must fit in bytes 0..56. That
    // allows 56 one-byte characters, or 28 two-byte ones.
    return wideToOem(text, codePage, reinterpret_cast<char*>(record.data()), kTextLengthOffset) !=
           0;
}

void scrambleRecord(SetupRecord& record) {
    for (int index = 0; index < kScrambledBytes; ++index) {
        // The cast drops the high bits that ~ sets on promotion to int, which the right shift
        // would otherwise pull into the low half. Example: 0x12 inverts to 0xED and is stored as
        // 0xDE.
        const uchar inverted = static_cast<uchar>(~record[static_cast<size_t>(index)]);
        record[static_cast<size_t>(index)] = static_cast<uchar>((inverted << 4) | (inverted >> 4));
    }
}

void unscrambleRecord(SetupRecord& record) {
    for (int index = 0; index < kScrambledBytes; ++index) {
        const uchar value = record[static_cast<size_t>(index)];
        // Swaps first, then inverts: 0xDE becomes 0xED, then 0x12 again. The two steps can trade
        // places without changing the result.
        const uchar swapped = static_cast<uchar>((value << 4) | (value >> 4));
        record[static_cast<size_t>(index)] = static_cast<uchar>(~swapped);
    }
}

QByteArray buildRecordFile(const QList<SetupRecord>& records, quint16 addend) {
    QByteArray file;
    file.reserve(kRecordFileSize);
    // Taken by copy, so the caller's records stay unscrambled. The list must hold the eleven data
    // records, as their number is not checked here.
    for (SetupRecord record : records) {
        scrambleRecord(record);
        file.append(reinterpret_cast<const char*>(record.data()), kRecordSize);
    }
    // Runs over the scrambled bytes, before the checksum record is appended. The sum wraps at 16
    // bits: 0xFFF0 + 0x0055 gives 0x0045.
    const auto checksum = static_cast<quint16>(crc16Xmodem(file) + addend);
    SetupRecord checksumRecord = emptyRecord();
    checksumRecord[kChecksumOffset] = static_cast<uchar>(checksum & 0xFF);
    checksumRecord[kChecksumOffset + 1] = static_cast<uchar>(checksum >> 8);
    file.append(reinterpret_cast<const char*>(checksumRecord.data()), kRecordSize);
    return file;
}

std::optional<CardWriteFailure> writeRecordFile(const CardDestination& destination,
                                                const QString& fileName, const QByteArray& file,
                                                const CardReadBack& readBack) {
    if (auto failure = writeCardFile(destination, fileName, file, kRecordFilePathLimit, readBack))
        return failure;
    // A scratch file mms.dat in the card folder (older set-up tools staged the records there)
    // would only confuse the camera, so it goes once the new file is safely written.
    removeFile(destination.folder.child(QString::fromLatin1(kScratchFileName)));
    // Success depends on the new file alone; the outcome of the removal is not reported.
    return std::nullopt;
}

// Checks the form only: a wrong checksum is no failure here, and both values go back for the
// caller to compare with its kind's addend. `error` may be null.
std::optional<StoredRecords> readStoredRecords(const QByteArray& bytes, QString* error) {
    if (bytes.size() != kRecordFileSize) {
        if (error)
            *error = QStringLiteral("the file has %1 bytes; a record file has exactly %2")
                         .arg(bytes.size())
                         .arg(kRecordFileSize);
        return std::nullopt;
    }
    // Includes index 11, the checksum record. The size check above keeps every offset in bounds.
    for (int index = 0; index <= kDataRecordCount; ++index) {
        if (!endsInLineEnd(bytes.constData() + index * kRecordSize)) {
            if (error)
                *error = QStringLiteral("record %1 does not end in CR LF").arg(index);
            return std::nullopt;
        }
    }
    StoredRecords stored;
    stored.computedChecksum =
        crc16Xmodem(QByteArrayView(bytes).first(kDataRecordCount * kRecordSize));
    const int checksumOffset = kDataRecordCount * kRecordSize + kChecksumOffset;
    // Without the uchar casts, a low byte of 0x80 or more could be sign-extended where char is
    // signed and fill the high byte with ones.
    stored.storedChecksum = static_cast<quint16>(uchar(bytes[checksumOffset]) |
                                                 (uchar(bytes[checksumOffset + 1]) << 8));
    for (int index = 0; index < kDataRecordCount; ++index) {
        SetupRecord record;
        std::copy_n(reinterpret_cast<const uchar*>(bytes.constData()) + index * kRecordSize,
                    kRecordSize, record.begin());
        unscrambleRecord(record);
        stored.records.append(record);
    }
    return stored;
}

std::optional<StoredRecords> readStoredRecordsAs(const QByteArray& bytes, const QString& kind,
                                                 QString& problem) {
    QString error;
    auto stored = readStoredRecords(bytes, &error);
    // 719 bytes read as truncated; 721 bytes, or 720 with a bad line end, as not valid. `problem`
    // is left alone on success.
    if (!stored)
        problem = QStringLiteral("%1: %2").arg(bytes.size() < kRecordFileSize
                                                   ? QStringLiteral("truncated")
                                                   : QStringLiteral("not a valid %1").arg(kind),
                                               error);
    return stored;
}

QString checksumMismatch(const StoredRecords& stored, const QString& expected) {
    return QStringLiteral("checksum mismatch: the file holds %1, its records give %2")
        .arg(checksumText(stored.storedChecksum), expected);
}

QString recordText(const SetupRecord& record, const QByteArray& codePage) {
    int length = 0;
    // Ignores the stored count, and needs no zero: text that runs up to the count ends after 57
    // bytes.
    while (length < kTextLengthOffset && record[static_cast<size_t>(length)] != 0)
        ++length;
    return fromOem(QByteArray(reinterpret_cast<const char*>(record.data()), length), codePage);
}
