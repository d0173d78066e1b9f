// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/crc16.h"
#include "records/control_record.h"
#include "records/form_field.h"
#include "records/record_file_kind.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Reading setup.dat and smtp.dat back: what both files share is read here once, and each file
// kind adds what only it holds through its hooks, so that a window can fill itself from a card
// and a file can be checked before the walk to the camera.

template <typename Form> struct RecordFileReading {
    bool wellFormed = false; // twelve records ending in CR LF; only then is anything below read
    bool valid = false;      // well formed and its checksum holds: the camera takes it
    QString problem;         // why the camera would not take it; empty when valid
    // The dialog's values, as stored also where no dialog would offer them. Country and
    // operator are read in Auto mode only: Manual mode stores no list positions.
    Form values;
    int language = 0; // camera language
    // The network bytes as stored; kManualModeCountry and 0 in Manual mode.
    int countryByte = 0;
    int operatorByte = 0;
};

// `Kind` describes one record file:
//   kind, fileName, fields()   the file's kind, its name and the field table whose texts
//                              records 1..10 hold
//   countryOffset, operatorOffset   where record 0 keeps the network bytes
// `Reading` is what a reading of the kind gives (a RecordFileReading), and
// `readOwnBytes(records, reading)` reads what only this kind holds. Texts are read in the OEM
// code page `codePage`.
template <typename Kind, typename Reading, typename ReadOwnBytes>
Reading readRecordFile(const QByteArray& bytes, const QByteArray& codePage,
                       const ReadOwnBytes& readOwnBytes) {
    Reading reading;
    const auto stored =
        readStoredRecordsAs(bytes, QString::fromLatin1(Kind::fileName), reading.problem);
    if (!stored)
        return reading;
    reading.wellFormed = true;
    const SetupRecord& control = stored->records.at(0);
    const QList<ChecksumAddend> addends = checksumAddends(Kind::kind, control);
    QStringList expected;
    for (const ChecksumAddend& accepted : addends) {
        const auto checksum = static_cast<quint16>(stored->computedChecksum + accepted.addend);
        reading.valid = reading.valid || stored->storedChecksum == checksum;
        expected << (accepted.named
                         ? QStringLiteral(" (%1 with the %2 addend)")
                               .arg(checksumText(checksum), QString::fromLatin1(accepted.named))
                         : checksumText(checksum));
    }
    if (!reading.valid)
        reading.problem = checksumMismatch(*stored, expected.join(QString()));

    auto& form = reading.values;
    const SharedControlValues shared = readSharedControl(control);
    form.mode = shared.mode;
    form.picturesPerDay = shared.picturesPerDay;
    reading.language = shared.language;
    reading.countryByte = control[Kind::countryOffset];
    reading.operatorByte = control[Kind::operatorOffset];
    if (form.mode == kAutoMode) {
        form.country = reading.countryByte;
        form.operatorIndex = reading.operatorByte;
    }
    readTextRecords(Kind::fields(), stored->records, form, codePage);
    readOwnBytes(stored->records, reading);
    return reading;
}
