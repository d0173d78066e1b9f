// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/form_field.h"
#include "smtp/smtp_form.h"
#include "smtp/smtp_layout.h"

// The fields of the two e-mail dialogs, in the order the command line lists its keys.
using SmtpField = FieldRow<SmtpForm, SmtpLayout>;
const QList<SmtpField>& smtpFields();

// The entries of a list field in `language`; `country` chooses the operators.
QStringList smtpFieldOptions(const SmtpField& field, int language, int country);
