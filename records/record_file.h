// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cards/card_file.h"
#include "common/message.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <optional>

// Record files (setup.dat and smtp.dat): twelve 60-byte records ending in CR LF. Records 0..10
// are stored scrambled, record 11 holds the checksum over the 660 stored bytes, plus a small
// addend that the camera's reader expects for the file kind.

inline constexpr int kRecordSize = 60;
inline constexpr int kDataRecordCount = 11;
inline constexpr int kRecordFileSize = kRecordSize * (kDataRecordCount + 1);
inline constexpr int kScrambledBytes = 50;
// Text records: the text's character count (the text itself ends before it).
inline constexpr int kTextLengthOffset = 57;
// The checksum record: the checksum, low byte first.
inline constexpr int kChecksumOffset = 56;
// Every record: CR LF.
inline constexpr int kLineEndOffset = 58;
// The country byte of both files in Manual mode, where the country comes from no list.
inline constexpr int kManualModeCountry = 0x80;
inline constexpr auto kScratchFileName = "mms.dat";

// Added to the setup.dat checksum when the phone type is International.
inline constexpr quint16 kSetupInternationalAddend = 0x0055;
// Added to every smtp.dat checksum.
inline constexpr quint16 kSmtpAddend = 0x0033;

using SetupRecord = std::array<uchar, kRecordSize>;

// A control record: all zero but for the CR LF at its end.
SetupRecord emptyRecord();

// A text record: the text in the OEM code page with its terminating zero when it fits in 60
// bytes (else no text bytes), the number of characters (low 8 bits) at kTextLengthOffset, CR LF.
SetupRecord textRecord(const QString& text, const QByteArray& codePage);

// Whether a text record holds `text` whole: its bytes and terminating zero must end before the
// character count, which (with the CR LF after it) overwrites whatever text reached that far.
// In GBK a Chinese character takes two bytes, so a text within its field's character limit can
// still be cut short or written empty; Generate refuses it.
bool fitsTextRecord(const QString& text, const QByteArray& codePage);

// Inverts bytes 0..49 and swaps their two halves; bytes 50..59 stay as they are.
void scrambleRecord(SetupRecord& record);
void unscrambleRecord(SetupRecord& record);

// The complete 720-byte file: records scrambled, checksum record appended.
QByteArray buildRecordFile(const QList<SetupRecord>& records, quint16 addend);

// Writes the bytes Generate built into `folder` as one complete file; an old scratch file there
// is removed. Nothing or why the card does not hold the file for sure.
std::optional<CardWriteFailure>
writeRecordFile(const CardDestination& destination, const QString& fileName, const QByteArray& file,
                const CardReadBack& readBack = systemCardReadBack());

// The records a record file stores, unscrambled: the first step of every record reader.
struct StoredRecords {
    QList<SetupRecord> records; // the eleven data records, unscrambled
    quint16 storedChecksum = 0;
    quint16 computedChecksum = 0; // without any addend
};
std::optional<StoredRecords> readStoredRecords(const QByteArray& bytes, QString* error);

// Reads a record file of the named kind ("setup.dat"): its records, or in `problem` why the
// bytes are no such file ("truncated: ..." or "not a valid setup.dat: ...").
std::optional<StoredRecords> readStoredRecordsAs(const QByteArray& bytes, const QString& kind,
                                                 QString& problem);

// Why a record file whose stored checksum is not `expected` is refused.
QString checksumMismatch(const StoredRecords& stored, const QString& expected);

// The text of a text record as the camera reads it: up to the first zero, and never into the
// character count.
QString recordText(const SetupRecord& record, const QByteArray& codePage);
