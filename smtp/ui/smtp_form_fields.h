// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/ui/form_section.h"
#include "smtp/smtp_fields.h"

// The e-mail form's fields as the shared sections reach them.
// `language`: the interface language of the lists and labels.
FormFields smtpFormFields(const SmtpLayout& layout, SmtpForm& form, int language);
