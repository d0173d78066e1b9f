// SPDX-License-Identifier: GPL-3.0-or-later
#include "smtp/ui/smtp_bindings.h"

// Connects one row of the field table, found by its key, to the dialog's form and texts.
FieldBinding smtpBinding(const char* key, const SmtpLayout& layout, SmtpForm& form, int language) {
    const SmtpField& row = fieldRow(smtpFields(), key);
    FieldBinding binding = bindingOf(row, layout, form);
    setFieldTexts(binding, row.label, row.nameKey, language);
    // Reads the country at each call, so operator entries follow the current choice; the form must
    // outlive the binding.
    binding.options = [&row, &form, language] {
        return smtpFieldOptions(row, language, form.country);
    };
    return binding;
}
