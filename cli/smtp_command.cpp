#include "cli/smtp_command.h"

#include "cli/text_warnings.h"
#include "cli/write_pipeline.h"
#include "common/dialog_names.h"
#include "common/field_keys.h"
#include "smtp/smtp_fields.h"
#include "smtp/smtp_keys.h"

namespace {
// The form as the dialog holds it at Generate, and the smtp.dat it writes.
Outcome prepareSmtpFile(const QCommandLineParser&, const WriteRequest& request, CardWrite& file) {
    const ModelInfo& info = modelInfo(request.model);
    if (auto failure = refuseWithoutModule(QStringLiteral("smtp"), request.model, info.smtpEnabled,
                                           QStringLiteral("e-mail"), QStringLiteral("SMTP Setup")))
        return failure;
    SmtpDraft draft{info.smtp, {}, {}};
    draft.form.folder = request.folder.text();
    const QString dialog = QStringLiteral("the %1 SMTP dialog of %2")
                               .arg(smtpDialogName(info.smtp), modelLabel(request.model));
    if (auto failure =
            fillDraft<SmtpDraft>(smtpKeys(), draft, request.settings, dialog, finishSmtpDraft))
        return failure;

    const SmtpLayout layout = draft.layout();
    const SmtpForm form = withGprsFromOperator(draft.form);
    if (auto failure = refusedByCheck(checkSmtpForm(layout, form)))
        return failure;
    warnAboutUnwritableTexts(textValues(smtpFields(), form));
    const QList<SetupRecord> records = buildSmtpRecords(layout.header, form, request.language);
    file = recordFileWrite(kSmtpFileName, records, kSmtpAddend);
    return std::nullopt;
}
} // namespace

Outcome runSmtpCommand(const QStringList& arguments) {
    return runWriteCommand({QStringLiteral("smtp"), {}, false, prepareSmtpFile}, arguments);
}
