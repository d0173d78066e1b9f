// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/mms_command.h"

#include "cli/record_command.h"
#include "mms/setup_file.h"
#include "mms/setup_records.h"

namespace {
// The command's hooks for setup.dat.
struct MmsCommand : SetupRecords {
    static constexpr auto module = "MMS";
    static constexpr auto button = "MMS Setup";
    static constexpr bool takesTvMode = true;
    static constexpr auto dialogTitle = "MMS";

    static bool enabled(const ModelInfo& info) { return info.mmsEnabled; }
    static QString dialogName(const ModelInfo& info) { return mmsDialogName(info.mms); }
    static MmsDraft draft(const ModelInfo& info, int model) { return {info.mms, model, {}, {}}; }
    // The dialog opens in Auto mode; a form in Manual mode has been switched there, which set
    // the chosen network to the Manual-mode bytes.
    static GenerateResult generate(const MmsDraft& draft, const WriteRequest& request,
                                   const QByteArray& codePage) {
        return generateSetupFile(draft.layout(), draft.form,
                                 {request.language, request.tvMode, codePage}, kManualModeNetwork);
    }
};
} // namespace

Outcome runMmsCommand(const QStringList& arguments, const QByteArray& codePage) {
    return runRecordCommand<MmsCommand>(arguments, codePage);
}
