// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/field_controls.h"
#include "smtp/smtp_fields.h"

// The row `key` of the e-mail form's table bound to the dialog's form, its texts in `language`.
FieldBinding smtpBinding(const char* key, const SmtpLayout& layout, SmtpForm& form, int language);
