// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mms/chosen_network.h"
#include "mms/mms_form.h"

// Generate's directory step of the MMS dialogs: in Auto mode the chosen operator's six values
// replace the form's, and the network chosen becomes the country and operator looked up (low
// 8 bits each). In Manual mode the form stays as typed and `chosen` is returned as it is.
ChosenNetwork lookUpOperator(MmsForm& form, ChosenNetwork chosen);
