// SPDX-License-Identifier: GPL-3.0-or-later
#include "smtp/ui/smtp_form_fields.h"

#include "common/session.h"
#include "common/ui/controls.h"
#include "records/ui/form_fields_of.h"

// Hands the shared field adaptor two lookups; the one for options holds the form by reference, so
// it reads its country at each call and the form must outlive it.
FormFields smtpFormFields(const SmtpLayout& layout, SmtpForm& form) {
    return formFieldsOf<SmtpForm, SmtpLayout>(
        smtpFields(), layout, form,
        [&form](const SmtpField& field) {
            return smtpFieldOptions(field, session().language, form.country);
        },
        [](const SmtpField& field) { return uiText(field.label); });
}
