#include "mms/setup_reader.h"

#include "common/crc16.h"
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

void readTexts(const QList<SetupRecord>& records, MmsForm& form) {
    form.url = recordText(records.at(SetupText::Url));
    form.apn = recordText(records.at(SetupText::Apn));
    form.gateway = recordText(records.at(SetupText::Gateway));
    form.port = recordText(records.at(SetupText::Port));
    form.phone1 = recordText(records.at(SetupText::Phone1));
    form.email = recordText(records.at(SetupText::Email));
    form.account = recordText(records.at(SetupText::Account));
    form.password = recordText(records.at(SetupText::Password));
    form.phone2 = recordText(records.at(SetupText::Phone2));
    form.phone3 = recordText(records.at(SetupText::Phone3));
}
} // namespace

SetupFileReading readSetupFile(const QByteArray& bytes) {
    SetupFileReading reading;
    const auto decoded =
        decodeRecordFileAs(bytes, QString::fromLatin1(kSetupFileName), reading.problem);
    if (!decoded)
        return reading;
    reading.wellFormed = true;
    const SetupRecord& control = decoded->records.at(0);
    MmsForm& form = reading.values;
    form.international = control[SetupOffset::PhoneType];
    checkChecksum(*decoded, form.international == 1, reading);

    reading.statusCode = control[SetupOffset::StatusCode];
    reading.language = control[SetupOffset::Language];
    reading.tvMode = control[SetupOffset::TvMode];
    reading.countryByte = control[SetupOffset::Country];
    reading.operatorByte = control[SetupOffset::Operator];
    form.status = control[SetupOffset::Status] - 1;
    form.mode = control[SetupOffset::AutoMode] == 1 ? 0 : 1;
    form.apnType = control[SetupOffset::ApnType];
    form.picturesPerDay =
        control[SetupOffset::PicturesTens] * 10 + control[SetupOffset::PicturesUnits];
    form.remoteHour = control[SetupOffset::RemoteHour];
    if (form.mode == 0) {
        form.country = reading.countryByte;
        form.op = reading.operatorByte;
    }
    readTexts(decoded->records, form);
    return reading;
}
