// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/setup_reader.h"

#include "mms/setup_records.h"

// Turns the bytes of setup.dat into dialog values, giving the shared record reader a lambda for
// the control numbers taken from record 0.
SetupFileReading readSetupFile(const QByteArray& bytes, const QByteArray& codePage) {
    return readRecordFile<SetupRecords, SetupFileReading>(
        bytes, codePage, [](const QList<SetupRecord>& records, SetupFileReading& reading) {
            const SetupRecord& control = records.at(0);
            MmsForm& form = reading.values;
            form.phoneType = control[SetupOffset::PhoneType];
            // The file holds the list position plus one: a stored 4 becomes position 3.
            form.status = control[SetupOffset::Status] - 1;
            form.apnType = control[SetupOffset::ApnType];
            form.remoteHour = control[SetupOffset::RemoteHour];
            reading.statusCode = control[SetupOffset::StatusCode];
            reading.tvMode = control[SetupOffset::TvMode];
        });
}
