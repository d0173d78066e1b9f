// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/generate_result.h"
#include "mms/chosen_network.h"
#include "mms/mms_form.h"
#include "mms/mms_layout.h"

// Generate of the two MMS dialogs, the one way to setup.dat for the windows, the command line
// and Load: the directory look-up in Auto mode, the checks in the window's order, then the
// 720 bytes. `chosen` is the network the dialog holds (the Manual-mode bytes once it switched
// there).
GenerateResult generateSetupFile(const MmsLayout& layout, const MmsForm& form,
                                 const SetupFileContext& context, ChosenNetwork chosen);

// The network the dialog holds once Generate has written the file.
ChosenNetwork networkAfterGenerate(const MmsForm& form, ChosenNetwork chosen);
