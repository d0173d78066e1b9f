// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/smtp_command.h"

#include "cli/record_command.h"
#include "smtp/smtp_file.h"
#include "smtp/smtp_records.h"

namespace {
// The command's hooks for smtp.dat, which holds no display mode.
struct SmtpCommand : SmtpRecords {
    static constexpr auto module = "e-mail";
    static constexpr auto button = "SMTP Setup";
    static constexpr bool takesTvMode = false;
    static constexpr auto dialogTitle = "SMTP";

    static bool enabled(const ModelInfo& info) { return info.smtpEnabled; }
    static QString dialogName(const ModelInfo& info) { return smtpDialogName(info.smtp); }
    // The unnamed int has no use in an e-mail draft: only the model's e-mail layout is filled in,
    // and the other two members start empty.
    static SmtpDraft draft(const ModelInfo& info, int) { return {info.smtp, {}, {}}; }
    static GenerateResult generate(const SmtpDraft& draft, const WriteRequest& request,
                                   const QByteArray& codePage) {
        // Of the request only the language reaches the file; layout and form come from the draft.
        return generateSmtpFile(draft.layout(), draft.form, request.language, codePage);
    }
};
} // namespace

Outcome runSmtpCommand(const QStringList& arguments, const QByteArray& codePage) {
    // The hooks are bound at compile time through the template argument, so their names and
    // signatures must stay as the template uses them.
    return runRecordCommand<SmtpCommand>(arguments, codePage);
}
