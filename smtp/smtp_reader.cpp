// SPDX-License-Identifier: GPL-3.0-or-later
#include "smtp/smtp_reader.h"

#include "smtp/smtp_records.h"

namespace {
// Tests the marker bytes only; a header's status and hour bytes are not looked at and cannot make
// it fail.
bool fits(const SetupRecord& control, SmtpHeaderVariant variant) {
    for (const int marker : smtpHeaderOffsets(variant).markers) {
        if (control[size_t(marker)] != kSmtpHeaderMarker)
            return false;
    }
    return true;
}

// A given variant is taken at its word, without testing the markers. Load therefore reads the file
// a second time without a variant to learn which header really fits.
SmtpHeaderReading headerOf(const SetupRecord& control, std::optional<SmtpHeaderVariant> variant) {
    if (variant)
        return *variant == SmtpHeaderVariant::Full ? SmtpHeaderReading::Full
                                                   : SmtpHeaderReading::Compact;
    // Bytes 6..8 of 1, 1, 1 fit both variants: full with status 1 and hour 1, or compact with hour
    // 1. Bytes 2, 25, 1 fit the full header only, and 1, 1, 25 the compact one only.
    const bool fullFits = fits(control, SmtpHeaderVariant::Full);
    const bool compactFits = fits(control, SmtpHeaderVariant::Compact);
    if (fullFits && compactFits)
        return SmtpHeaderReading::FullOrCompact;
    if (fullFits)
        return SmtpHeaderReading::Full;
    return compactFits ? SmtpHeaderReading::Compact : SmtpHeaderReading::Unknown;
}

void readHeader(const SetupRecord& control, SmtpFileReading& reading) {
    // The raw bytes are kept whatever the header turned out to be, so even an unknown one can be
    // shown.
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
    // The status is left as it was, since the compact header does not store it and an ambiguous
    // one cannot prove it.
    case SmtpHeaderReading::Compact:
    case SmtpHeaderReading::FullOrCompact:
        // Where both fit, both variants' hours are the marker value, so either one reads.
        form.remoteHour = control[size_t(smtpHeaderOffsets(SmtpHeaderVariant::Compact).remoteHour)];
        break;
    // Without a known header no byte can be named as status or hour, so both keep the form's
    // values.
    case SmtpHeaderReading::Unknown:
        break;
    }
}

} // namespace

SmtpFileReading readSmtpFile(const QByteArray& bytes, std::optional<SmtpHeaderVariant> variant,
                             const QByteArray& codePage) {
    return readRecordFile<SmtpRecords, SmtpFileReading>(
        bytes, codePage,
        [variant, &codePage](const QList<SetupRecord>& records, SmtpFileReading& reading) {
            const SetupRecord& control = records.at(0);
            reading.header = headerOf(control, variant);
            readHeader(control, reading);
            // Kept beside the form, not in it, because the writer derives this record from the
            // sender's address.
            reading.senderName = recordText(records.at(SmtpText::SenderName), codePage);
        });
}
