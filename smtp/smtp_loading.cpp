// SPDX-License-Identifier: GPL-3.0-or-later
#include "smtp/smtp_loading.h"

#include "records/record_loading.h"
#include "smtp/smtp_file.h"
#include "smtp/smtp_reader.h"
#include "smtp/smtp_records.h"

namespace {
// The file read as the dialog's header variant has it, and the variant its header fits.
struct SmtpLoadReading : SmtpFileReading {
    SmtpHeaderReading fits = SmtpHeaderReading::Unknown;
};

// Load's hooks for smtp.dat.
struct SmtpLoading : SmtpRecords {
    using Loaded = SmtpForm;

    static SmtpLoadReading read(const QByteArray& bytes, const SmtpLayout& layout,
                                const QByteArray& codePage) {
        SmtpLoadReading reading{readSmtpFile(bytes, layout.header, codePage)};
        reading.fits = readSmtpFile(bytes, std::nullopt, codePage).header;
        return reading;
    }
    // A header the other variant writes: the Status list tells the full dialog from the
    // compact one.
    static const char* ownBytesNotFitting(const SmtpLoadReading& reading,
                                          const SmtpLayout& layout) {
        const SmtpHeaderReading other = layout.header == SmtpHeaderVariant::Full
                                            ? SmtpHeaderReading::Compact
                                            : SmtpHeaderReading::Full;
        return reading.fits == other ? "smtp.status" : nullptr;
    }
    static GenerateResult writeAgain(const SmtpFileReading& reading, const SmtpLayout& layout,
                                     const QByteArray& codePage) {
        return generateSmtpFile(layout, reading.values, reading.language, codePage);
    }
    static SmtpForm loaded(const SmtpForm& form, const SmtpFileReading&) { return form; }
};
} // namespace

std::variant<SmtpForm, LoadRefusal> loadSmtpFile(const QByteArray& bytes, const SmtpLayout& layout,
                                                 const QByteArray& codePage) {
    return loadRecordFile<SmtpLoading>(bytes, layout, codePage);
}
