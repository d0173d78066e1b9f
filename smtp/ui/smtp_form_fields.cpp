// SPDX-License-Identifier: GPL-3.0-or-later
#include "smtp/ui/smtp_form_fields.h"

#include "common/text_table.h"
#include "common/ui/controls.h"
#include "records/ui/form_fields_of.h"

// Builds field access from the shared field table; the options callback keeps `form` by reference
// and reads its country at each call, so `form` must outlive every use.
FormFields smtpFormFields(const SmtpLayout& layout, SmtpForm& form, int language) {
    return formFieldsOf<SmtpForm, SmtpLayout>(
        smtpFields(), layout, form,
        [&form, language](const SmtpField& field) {
            return smtpFieldOptions(field, language, form.country);
        },
        [language](const SmtpField& field) {
            return localText(QString::fromLatin1(field.label), language);
        });
}
