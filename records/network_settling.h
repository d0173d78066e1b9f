// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/control_record.h"

// Once a profile's country and operator are looked up, the names typed are done with; in manual
// mode, whose lists hold only "Other", the dialog keeps both at 0, as after its own switch to
// manual mode.
template <typename Draft> void settleNetwork(Draft& draft) {
    draft.network = {};
    if (draft.form.mode == kManualMode) {
        draft.form.country = 0;
        draft.form.operatorIndex = 0;
    }
}
