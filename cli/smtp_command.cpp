// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/smtp_command.h"

#include "cli/text_warnings.h"
#include "cli/write_pipeline.h"
#include "common/dialog_names.h"
#include "common/field_keys.h"
#include "common/languages.h"
#include "smtp/smtp_fields.h"
#include "smtp/smtp_file.h"
#include "smtp/smtp_keys.h"

namespace {
// The form as the dialog holds it at Generate, and the smtp.dat it writes.
Outcome prepareSmtpFile(const WriteRequest& request, const QByteArray& codePage, CardWrite& file) {
    const ModelInfo& info = modelInfo(request.model);
    if (auto failure = refuseWithoutModule(QStringLiteral("smtp"), request.model, info.smtpEnabled,
                                           QStringLiteral("e-mail"), QStringLiteral("SMTP Setup")))
        return failure;
    SmtpDraft draft{info.smtp, {}, {}};
    draft.form.folder = request.folder.text();
    const Message dialog =
        Message::verbatim(QStringLiteral("the %1 SMTP dialog of %2")
                              .arg(smtpDialogName(info.smtp), modelLabel(request.model)));
    if (auto failure =
            fillDraft<SmtpDraft>(smtpKeys(), draft, request.settings, dialog, finishSmtpDraft))
        return failure;

    const GenerateResult generated =
        generateSmtpFile(draft.layout(), draft.form, request.language, codePage);
    if (auto failure = refusedByGenerate(generated))
        return failure;
    warnAboutMissingCharacters(textValues(smtpFields(), withGprsFromOperator(draft.form)),
                               codePage);
    file = recordFileWrite(kSmtpFileName, std::get<QByteArray>(generated));
    return std::nullopt;
}
} // namespace

Outcome runSmtpCommand(const QStringList& arguments, const QByteArray& codePage) {
    const auto prepare = [&codePage](const QCommandLineParser&, const WriteRequest& request,
                                     CardWrite& file) {
        return prepareSmtpFile(request, codePage, file);
    };
    return runWriteCommand({QStringLiteral("smtp"), {}, false, prepare}, arguments);
}
