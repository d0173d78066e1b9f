// SPDX-License-Identifier: GPL-3.0-or-later
#include "smtp/smtp_reader.h"

#include "common/crc16.h"
#include "smtp/smtp_fields.h"

namespace {
bool fits(const SetupRecord& control, SmtpHeaderVariant variant) {
    for (const int marker : smtpHeaderOffsets(variant).markers) {
        if (control[size_t(marker)] != kSmtpHeaderMarker)
            return false;
    }
    return true;
}

SmtpHeaderReading headerOf(const SetupRecord& control, std::optional<SmtpHeaderVariant> variant) {
    if (variant)
        return *variant == SmtpHeaderVariant::Full ? SmtpHeaderReading::Full
                                                   : SmtpHeaderReading::Compact;
    const bool fullFits = fits(control, SmtpHeaderVariant::Full);
    const bool compactFits = fits(control, SmtpHeaderVariant::Compact);
    if (fullFits && compactFits)
        return SmtpHeaderReading::FullOrCompact;
    if (fullFits)
        return SmtpHeaderReading::Full;
    return compactFits ? SmtpHeaderReading::Compact : SmtpHeaderReading::Unknown;
}

void readHeader(const SetupRecord& control, SmtpFileReading& reading) {
    for (int index = 0; index < kSmtpHeaderVariantByteCount; ++index)
        reading.headerBytes << control[size_t(SmtpOffset::HeaderVariantBytes + index)];
    SmtpForm& form = reading.values;
    switch (reading.header) {
    case SmtpHeaderReading::Full: {
        const SmtpHeaderOffsets at = smtpHeaderOffsets(SmtpHeaderVariant::Full);
        form.smtpStatus = control[size_t(at.status)];
        form.remoteHour = control[size_t(at.remoteHour)];
        break;
    }
    case SmtpHeaderReading::Compact:
    case SmtpHeaderReading::FullOrCompact:
        // Where both fit, both variants' hours are the marker value, so either one reads.
        form.remoteHour = control[size_t(smtpHeaderOffsets(SmtpHeaderVariant::Compact).remoteHour)];
        break;
    case SmtpHeaderReading::Unknown:
        break;
    }
}

} // namespace

SmtpFileReading readSmtpFile(const QByteArray& bytes, std::optional<SmtpHeaderVariant> variant,
                             const QByteArray& codePage) {
    SmtpFileReading reading;
    const auto decoded =
        decodeRecordFileAs(bytes, QString::fromLatin1(kSmtpFileName), reading.problem);
    if (!decoded)
        return reading;
    reading.wellFormed = true;
    const auto expected = static_cast<quint16>(decoded->computedChecksum + kSmtpAddend);
    reading.valid = decoded->storedChecksum == expected;
    if (!reading.valid)
        reading.problem = checksumMismatch(*decoded, checksumText(expected));

    const SetupRecord& control = decoded->records.at(0);
    reading.header = headerOf(control, variant);
    readHeader(control, reading);
    SmtpForm& form = reading.values;
    const SharedControlValues shared = readSharedControl(control);
    form.mode = shared.mode;
    form.picturesPerDay = shared.picturesPerDay;
    reading.language = shared.language;
    reading.countryByte = control[SmtpOffset::Country];
    reading.operatorByte = control[SmtpOffset::Operator];
    form.operatorIndex = reading.operatorByte;
    if (form.mode == kAutoMode)
        form.country = reading.countryByte;
    readTextRecords(smtpFields(), decoded->records, form, codePage);
    reading.senderName = recordText(decoded->records.at(SmtpText::SenderName), codePage);
    return reading;
}
