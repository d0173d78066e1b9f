// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/record_file_kind.h"

// `control` must be unscrambled, since the phone type byte lies in the scrambled part. An empty
// pair of braces is an addend of 0; Neither gets an empty list, so no checksum matches it.
QList<ChecksumAddend> checksumAddends(RecordFileKind kind, const SetupRecord& control) {
    switch (kind) {
    case RecordFileKind::Setup:
        if (control[kSetupPhoneTypeOffset] != 1)
            return {{}};
        return {{}, {kSetupInternationalAddend, "International"}};
    case RecordFileKind::Smtp:
        return {{kSmtpAddend}};
    case RecordFileKind::Neither:
        break;
    }
    return {};
}

RecordFileKind recordFileKind(const QByteArray& bytes) {
    QString problem;
    const auto stored = readStoredRecordsAs(bytes, QString::fromLatin1(kSetupFileName), problem);
    if (!stored)
        return RecordFileKind::Neither;
    // The addends 0, 0x55 and 0x33 differ, so at most one kind can match, whatever the order.
    for (const RecordFileKind kind : {RecordFileKind::Smtp, RecordFileKind::Setup}) {
        for (const ChecksumAddend& accepted : checksumAddends(kind, stored->records.at(0))) {
            if (stored->storedChecksum ==
                static_cast<quint16>(stored->computedChecksum + accepted.addend))
                return kind;
        }
    }
    return RecordFileKind::Neither;
}
