// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/record_file_kind.h"

#include "records/record_file.h"

// Tells the two files apart by how far the stored checksum lies above the computed one, once the
// bytes decode as a record file.
RecordFileKind recordFileKind(const QByteArray& bytes) {
    QString problem;
    const auto decoded = decodeRecordFileAs(bytes, QString::fromLatin1(kSetupFileName), problem);
    if (!decoded)
        return RecordFileKind::Neither;
    const quint16 computed = decoded->computedChecksum;
    const quint16 stored = decoded->storedChecksum;
    // The cast keeps the sum to 16 bits like the stored value: a computed 0xFFF0 plus 0x33 must
    // match a stored 0x0023, not 0x10023.
    if (stored == static_cast<quint16>(computed + kSmtpAddend))
        return RecordFileKind::Smtp;
    const bool international = decoded->records.at(0)[kSetupPhoneTypeOffset] == 1;
    if (stored == computed ||
        (international && stored == static_cast<quint16>(computed + kSetupInternationalAddend)))
        return RecordFileKind::Setup;
    return RecordFileKind::Neither;
}
