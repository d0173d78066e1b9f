// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/generate_result.h"
#include "smtp/smtp_form.h"
#include "smtp/smtp_layout.h"

// Generate of the two e-mail dialogs, the one way to smtp.dat for the windows, the command line
// and Load: the directory look-up in Auto mode, the checks in the window's order, then the
// 720 bytes, the texts in the OEM code page `codePage`.
GenerateResult generateSmtpFile(const SmtpLayout& layout, const SmtpForm& form, int cameraLanguage,
                                const QByteArray& codePage);
