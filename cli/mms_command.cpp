#include "cli/mms_command.h"

#include "cli/command_line.h"
#include "cli/dialog_names.h"
#include "cli/mms_keys.h"
#include "cli/text_warnings.h"
#include "cli/write_request.h"

namespace {
const QString kCommand = QStringLiteral("mms");

// The chosen-network bytes as the dialog leaves them: Auto mode looks the operator up, the
// switch to Manual mode sets them to 128 and 0.
void chooseNetwork(MmsForm& form) {
    if (form.mode == 0) {
        LoadMmsOperatorParams(form);
        return;
    }
    g_nMmsCountry = kManualCountryByte;
    g_nMmsOperator = 0;
}
} // namespace

Outcome runMmsCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    if (auto failure = parseCommandArguments(parser, kCommand, writeOptionNames(true), arguments))
        return failure;
    WriteRequest request;
    if (auto failure = readWriteRequest(parser, kCommand, true, request))
        return failure;
    const ModelInfo& info = modelInfo(request.model);
    if (!info.mmsEnabled)
        return usageError(QStringLiteral("mms: %1 has no MMS module (the main window disables its "
                                         "MMS Setup button)")
                              .arg(modelLabel(request.model)));

    MmsDraft draft;
    draft.kind = info.mms;
    draft.model = request.model;
    draft.form.folder = request.folder.text();
    const QString dialog = QStringLiteral("the %1 MMS dialog of %2")
                               .arg(mmsDialogName(info.mms), modelLabel(request.model));
    if (auto failure = applySettings(mmsKeys(), draft, request.settings, dialog))
        return failure;
    if (auto error = finishMmsDraft(draft))
        return usageError(*error);

    MmsForm& form = draft.form;
    g_bInternationalPhone = form.international;
    chooseNetwork(form);
    if (auto refusal = checkMmsForm(draft.kind, draft.model, form))
        return Failure{ExitCode::CheckFailed, refusal->english};
    warnAboutUnwritableTexts({{QStringLiteral("url"), form.url},
                              {QStringLiteral("apn"), form.apn},
                              {QStringLiteral("gateway"), form.gateway},
                              {QStringLiteral("port"), form.port},
                              {QStringLiteral("phone"), form.phone1},
                              {QStringLiteral("email"), form.email},
                              {QStringLiteral("account"), form.account},
                              {QStringLiteral("password"), form.password},
                              {QStringLiteral("recipient2"), form.phone2},
                              {QStringLiteral("recipient3"), form.phone3}});
    const QList<SetupRecord> records =
        buildSetupRecords(draft.kind, draft.model, form, request.language, request.tvMode,
                          g_nMmsCountry, g_nMmsOperator);
    return reportWrite(WriteRecordFile(request.folder, QString::fromLatin1(kSetupFileName), records,
                                       setupAddend(form.international != 0)),
                       request, kSetupFileName);
}
