// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/operator_lookup.h"

#include "mms/setup_records.h"

// Fills an Auto-mode form from the operator directory in place, so a caller that needs the typed
// texts passes a copy.
ChosenNetwork lookUpOperator(MmsForm& form, ChosenNetwork chosen) {
    if (form.mode != kAutoMode)
        return chosen;
    form = withDirectoryTexts<SetupRecords>(form);
    return {form.country & 0xFF, form.operatorIndex & 0xFF};
}
