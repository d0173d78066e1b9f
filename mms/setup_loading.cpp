// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/setup_loading.h"

#include "mms/mms_rules.h"
#include "mms/setup_file.h"
#include "mms/setup_reader.h"
#include "mms/setup_records.h"
#include "records/record_loading.h"

namespace {
// Load's hooks for setup.dat.
struct SetupLoading : SetupRecords {
    using Loaded = SetupLoad;

    static SetupFileReading read(const QByteArray& bytes, const MmsLayout&,
                                 const QByteArray& codePage) {
        return readSetupFile(bytes, codePage);
    }
    // The status code follows from the status and the model's list; CSD is offered only where
    // the network values are typed.
    static const char* ownBytesNotFitting(const SetupFileReading& reading,
                                          const MmsLayout& layout) {
        const MmsForm& form = reading.values;
        if (reading.statusCode != mmsStatusCode(layout, form.status))
            return "mms.status";
        if (form.mode == kAutoMode && form.apnType != 0)
            return "mms.apn_type";
        return nullptr;
    }
    // With the same language and display mode, and the network the file holds.
    static GenerateResult writeAgain(const SetupFileReading& reading, const MmsLayout& layout,
                                     const QByteArray& codePage) {
        return generateSetupFile(layout, reading.values,
                                 {reading.language, reading.tvMode, codePage}, reading.network());
    }
    static SetupLoad loaded(const MmsForm& form, const SetupFileReading& reading) {
        return {form, reading.network()};
    }
};
} // namespace

std::variant<SetupLoad, LoadRefusal> loadSetupFile(const QByteArray& bytes, const MmsLayout& layout,
                                                   const QByteArray& codePage) {
    return loadRecordFile<SetupLoading>(bytes, layout, codePage);
}
