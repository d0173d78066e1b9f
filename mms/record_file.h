#pragma once

#include "common/card_file.h"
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
inline constexpr auto kScratchFileName = "mms.dat";

// Added to the setup.dat checksum when the phone type is International.
inline constexpr quint16 kSetupInternationalAddend = 0x0055;
// Added to every smtp.dat checksum.
inline constexpr quint16 kSmtpAddend = 0x0033;

using SetupRecord = std::array<uchar, kRecordSize>;

// A control record: all zero but for the CR LF at its end.
SetupRecord emptyRecord();

// A text record: the text in the OEM code page with its terminating zero when it fits in 60
// bytes (else no text bytes), byte 57 = number of characters (low 8 bits), CR LF.
SetupRecord textRecord(const QString& text);

// Whether `text` keeps its bytes in a text record. In GBK a Chinese character takes two bytes,
// so a text within its field's character limit can still be too long and would reach the
// camera empty: the command line warns, and a window must refuse it.
bool fitsTextRecord(const QString& text);

// Inverts bytes 0..49 and swaps their two halves; bytes 50..59 stay as they are.
void ScrambleRecord(SetupRecord& record);
void UnscrambleRecord(SetupRecord& record);

// The complete 720-byte file: records scrambled, checksum record appended.
QByteArray buildRecordFile(const QList<SetupRecord>& records, quint16 addend);

// Writes the file into `folder` as one complete file; an old scratch file there is removed.
// Nothing or the reason it could not be written.
std::optional<Message> WriteRecordFile(const LocalPath& folder, const QString& fileName,
                                       const QList<SetupRecord>& records, quint16 addend);

// Reading a record file back.
struct DecodedRecordFile {
    QList<SetupRecord> records; // the eleven data records, unscrambled
    quint16 storedChecksum = 0;
    quint16 computedChecksum = 0; // without any addend
};
std::optional<DecodedRecordFile> decodeRecordFile(const QByteArray& bytes, QString* error);

// The text of a text record as the camera reads it (up to the first zero, at most 57 bytes).
QString recordText(const SetupRecord& record);
