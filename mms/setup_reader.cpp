// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/setup_reader.h"

#include "mms/setup_records.h"

namespace {
// The reader's hooks for setup.dat.
struct SetupReader : SetupRecords {
    using Reading = SetupFileReading;

    // The International addend holds only when the phone type says so; a file written
    // without it is taken either way.
    static QList<ChecksumAddend> addends(const SetupRecord& control) {
        if (control[SetupOffset::PhoneType] != kInternationalPhone)
            return {{}};
        return {{}, {kSetupInternationalAddend, "International"}};
    }
};
} // namespace

SetupFileReading readSetupFile(const QByteArray& bytes) {
    return readRecordFile<SetupReader>(
        bytes, [](const QList<SetupRecord>& records, SetupFileReading& reading) {
            const SetupRecord& control = records.at(0);
            MmsForm& form = reading.values;
            form.phoneType = control[SetupOffset::PhoneType];
            form.status = control[SetupOffset::Status] - 1;
            form.apnType = control[SetupOffset::ApnType];
            form.remoteHour = control[SetupOffset::RemoteHour];
            reading.statusCode = control[SetupOffset::StatusCode];
            reading.tvMode = control[SetupOffset::TvMode];
        });
}
