// SPDX-License-Identifier: GPL-3.0-or-later
#include "smtp/ui/smtp_bindings.h"

#include "common/session.h"
#include "common/ui/controls.h"

FieldBinding smtpBinding(const char* key, const SmtpLayout& layout, SmtpForm& form) {
    const SmtpField& row = fieldRow(smtpFields(), key);
    FieldBinding binding = bindingOf(row, layout, form);
    if (row.label)
        binding.label = uiText(row.label);
    binding.name = row.nameKey ? uiText(row.nameKey) : binding.label;
    binding.options = [&row, &form] {
        return smtpFieldOptions(row, session().language, form.country);
    };
    return binding;
}
