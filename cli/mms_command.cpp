// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/mms_command.h"

#include "cli/text_warnings.h"
#include "cli/write_pipeline.h"
#include "common/dialog_names.h"
#include "common/field_keys.h"
#include "common/languages.h"
#include "mms/mms_fields.h"
#include "mms/mms_keys.h"
#include "mms/operator_lookup.h"
#include "mms/setup_file.h"

namespace {
// The form as the dialog holds it at Generate, and the setup.dat it writes.
Outcome prepareSetupFile(const WriteRequest& request, const QByteArray& codePage, CardWrite& file) {
    const ModelInfo& info = modelInfo(request.model);
    if (auto failure = refuseWithoutModule(QStringLiteral("mms"), request.model, info.mmsEnabled,
                                           QStringLiteral("MMS"), QStringLiteral("MMS Setup")))
        return failure;
    MmsDraft draft{info.mms, request.model, {}, {}};
    draft.form.folder = request.folder.text();
    const Message dialog =
        Message::verbatim(QStringLiteral("the %1 MMS dialog of %2")
                              .arg(mmsDialogName(info.mms), modelLabel(request.model)));
    if (auto failure =
            fillDraft<MmsDraft>(mmsKeys(), draft, request.settings, dialog, finishMmsDraft))
        return failure;

    // The dialog opens in Auto mode; a form in Manual mode has been switched there, which set
    // the chosen network to the Manual-mode bytes.
    const GenerateResult generated =
        generateSetupFile(draft.layout(), draft.form, {request.language, request.tvMode, codePage},
                          kManualModeNetwork);
    if (auto failure = refusedByGenerate(generated))
        return failure;
    warnAboutMissingCharacters(textValues(mmsFields(), draft.form), codePage);
    file = recordFileWrite(kSetupFileName, std::get<QByteArray>(generated));
    return std::nullopt;
}
} // namespace

Outcome runMmsCommand(const QStringList& arguments, const QByteArray& codePage) {
    const auto prepare = [&codePage](const QCommandLineParser&, const WriteRequest& request,
                                     CardWrite& file) {
        return prepareSetupFile(request, codePage, file);
    };
    return runWriteCommand({QStringLiteral("mms"), {}, true, prepare}, arguments);
}
