// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/setting_keys.h"
#include "mms/mms_form.h"
#include "network/network_choice.h"

// The keys of `velltarn mms`: the controls of the MMS dialog the model opens.
struct MmsDraft {
    MmsDialogKind kind = MmsDialogKind::Standard;
    int model = 0;
    MmsForm form;
    NetworkChoice network;

    MmsLayout layout() const { return mmsLayout(kind, modelInfo(model)); }
};

const QList<SettingKey<MmsDraft>>& mmsKeys();

// Looks up country and operator and refuses what the dialog's fields would not let through:
// network values typed in Auto mode, a Phone No longer than the model takes, a further
// recipient whose field the dialog keeps locked.
std::optional<Message> finishMmsDraft(MmsDraft& draft);
