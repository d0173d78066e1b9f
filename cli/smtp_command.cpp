#include "cli/smtp_command.h"

#include "cli/command_line.h"
#include "cli/dialog_names.h"
#include "cli/smtp_keys.h"
#include "cli/text_warnings.h"
#include "cli/write_request.h"

namespace {
const QString kCommand = QStringLiteral("smtp");
}

Outcome runSmtpCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    if (auto failure = parseCommandArguments(parser, kCommand, writeOptionNames(false), arguments))
        return failure;
    WriteRequest request;
    if (auto failure = readWriteRequest(parser, kCommand, false, request))
        return failure;
    const ModelInfo& info = modelInfo(request.model);
    if (!info.smtpEnabled)
        return usageError(QStringLiteral("smtp: %1 has no e-mail module (the main window disables "
                                         "its SMTP Setup button)")
                              .arg(modelLabel(request.model)));

    SmtpDraft draft;
    draft.kind = info.smtp;
    draft.form.folder = request.folder.text();
    const QString dialog = QStringLiteral("the %1 SMTP dialog of %2")
                               .arg(smtpDialogName(info.smtp), modelLabel(request.model));
    if (auto failure = applySettings(smtpKeys(), draft, request.settings, dialog))
        return failure;
    if (auto error = finishSmtpDraft(draft))
        return usageError(*error);

    SmtpForm& form = draft.form;
    FillGprsFromOperator(form);
    if (auto refusal = checkSmtpForm(draft.kind, form))
        return Failure{ExitCode::CheckFailed, refusal->english};
    warnAboutUnwritableTexts({{QStringLiteral("apn"), form.apn},
                              {QStringLiteral("account"), form.account},
                              {QStringLiteral("gprs-password"), form.gprsPassword},
                              {QStringLiteral("server"), form.smtpServer},
                              {QStringLiteral("port"), form.smtpPort},
                              {QStringLiteral("sender"), form.senderEmail},
                              {QStringLiteral("sender-password"), form.senderPassword},
                              {QStringLiteral("phone"), form.phoneNumber},
                              {QStringLiteral("recipient"), form.recipientEmail}});
    const QList<SetupRecord> records =
        buildSmtpRecords(headerVariant(draft.kind), form, request.language);
    return reportWrite(
        WriteRecordFile(request.folder, QString::fromLatin1(kSmtpFileName), records, kSmtpAddend),
        request, kSmtpFileName);
}
