// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/operator_lookup.h"

#include "network/operator_directory.h"
#include "records/control_record.h"

ChosenNetwork lookUpOperator(MmsForm& form, ChosenNetwork chosen) {
    // Manual mode returns before the directory is asked, so country and operatorIndex need not be
    // valid list positions there.
    if (form.mode != kAutoMode)
        return chosen;
    const MmsOperatorEntry entry = mmsOperatorParams(form.country, form.operatorIndex);
    form.url = entry.url;
    form.apn = entry.apn;
    form.gateway = entry.gateway;
    form.port = entry.port;
    form.account = entry.account;
    form.password = entry.password;
    // Each position is cut to one record byte: 300 becomes 44.
    return {form.country & 0xFF, form.operatorIndex & 0xFF};
}
