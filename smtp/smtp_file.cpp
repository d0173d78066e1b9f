// SPDX-License-Identifier: GPL-3.0-or-later
#include "smtp/smtp_file.h"

#include "network/operator_settings_check.h"
#include "records/text_fit.h"
#include "smtp/smtp_fields.h"
#include "smtp/smtp_records.h"

// Turns a form into the bytes of smtp.dat, or into the first refusal met. The table's row refusals
// come first, then in Auto mode the operator's missing settings, before the directory texts are
// filled in. The remaining checks and the records all use the filled copy, so directory texts are
// tested like typed ones.
GenerateResult generateSmtpFile(const SmtpLayout& layout, const SmtpForm& form, int cameraLanguage,
                                const QByteArray& codePage) {
    if (auto refusal = firstRowRefusal(smtpFields(), layout, form))
        return *refusal;
    if (form.mode == kAutoMode)
        if (auto missing =
                missingGprsSettings(form.country, form.operatorIndex, Message("smtp.mode_list.1")))
            return GenerateRefusal{*missing, QStringLiteral("operator")};
    // Auto mode's directory values go into the file only; the caller's form keeps its texts.
    const SmtpForm written = withDirectoryTexts<SmtpRecords>(form);
    if (auto failure = checkSmtpForm(layout, written))
        return GenerateRefusal{*failure, {}};
    // The refusal carries the field's key besides its label, so a caller can tell which field is
    // meant.
    if (const SmtpField* field = firstUnstorableText(smtpFields(), written, codePage))
        return GenerateRefusal{textTooLongMessage(Message(field->label)),
                               QString::fromLatin1(field->key)};
    return buildRecordFile(buildSmtpRecords(layout.header, written, cameraLanguage, codePage),
                           kSmtpAddend);
}
