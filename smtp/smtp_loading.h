// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/loading_messages.h"
#include "smtp/smtp_form.h"
#include "smtp/smtp_layout.h"

#include <QByteArray>
#include <variant>

// Whether the smtp.dat `bytes` holds settings that an e-mail dialog of `layout` can show and
// then write back unchanged: the form as the dialog holds it (in Auto mode without the
// directory's GPRS values, which Generate looks up again), or why not (the refusal's path is
// left to the caller). A file is taken only when its header is the dialog's, every value fits
// the dialog's lists and fields, Generate's checks pass and Generate would write the same
// records again, the camera language aside.
//
// What a file cannot tell: the full header with Status VGA and remote control at hour 1 reads
// exactly like the compact header with hour 1, and the models of one variant look alike.
// Texts are read and written again in the OEM code page `codePage`.
std::variant<SmtpForm, LoadRefusal> loadSmtpFile(const QByteArray& bytes, const SmtpLayout& layout,
                                                 const QByteArray& codePage);
