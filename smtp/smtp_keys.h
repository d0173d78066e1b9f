// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/setting_keys.h"
#include "network/network_choice.h"
#include "smtp/smtp_form.h"

// The keys of `velltarn smtp`: the controls of the e-mail dialog the model opens.
struct SmtpDraft {
    SmtpDialogKind kind = SmtpDialogKind::Compact;
    SmtpForm form;
    NetworkChoice network;

    SmtpLayout layout() const { return smtpLayout(kind); }
};

const QList<SettingKey<SmtpDraft>>& smtpKeys();

// Looks up country and operator and refuses GPRS values typed in Auto mode, where the dialog
// takes them from the operator directory.
std::optional<Message> finishSmtpDraft(SmtpDraft& draft);
