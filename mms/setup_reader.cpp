// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/setup_reader.h"

#include "common/crc16.h"
#include "mms/mms_fields.h"
#include "mms/setup_format.h"

namespace {
// The checksum holds with the International addend only when the phone type says so; a file
// written without it is taken either way.
void checkChecksum(const DecodedRecordFile& decoded, bool international,
                   SetupFileReading& reading) {
    const quint16 computed = decoded.computedChecksum;
    const auto withAddend = static_cast<quint16>(computed + kSetupInternationalAddend);
    reading.valid = decoded.storedChecksum == computed ||
                    (international && decoded.storedChecksum == withAddend);
    if (reading.valid)
        return;
    reading.problem = checksumMismatch(
        decoded, international ? QStringLiteral("%1 (%2 with the International addend)")
                                     .arg(checksumText(computed), checksumText(withAddend))
                               : checksumText(computed));
}

} // namespace

SetupFileReading readSetupFile(const QByteArray& bytes, const QByteArray& codePage) {
    SetupFileReading reading;
    const auto decoded =
        decodeRecordFileAs(bytes, QString::fromLatin1(kSetupFileName), reading.problem);
    if (!decoded)
        return reading;
    reading.wellFormed = true;
    const SetupRecord& control = decoded->records.at(0);
    MmsForm& form = reading.values;
    form.phoneType = control[SetupOffset::PhoneType];
    checkChecksum(*decoded, form.phoneType == kInternationalPhone, reading);

    reading.statusCode = control[SetupOffset::StatusCode];
    reading.tvMode = control[SetupOffset::TvMode];
    reading.network = {control[SetupOffset::Country], control[SetupOffset::Operator]};
    const SharedControlValues shared = readSharedControl(control);
    reading.language = shared.language;
    form.mode = shared.mode;
    form.picturesPerDay = shared.picturesPerDay;
    form.status = control[SetupOffset::Status] - 1;
    form.apnType = control[SetupOffset::ApnType];
    form.remoteHour = control[SetupOffset::RemoteHour];
    if (form.mode == kAutoMode) {
        form.country = reading.network.country;
        form.operatorIndex = reading.network.operatorIndex;
    }
    readTextRecords(mmsFields(), decoded->records, form, codePage);
    return reading;
}
