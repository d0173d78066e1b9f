// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/ui/mms_control_ids.h"

RemoteHourIds remoteHourIds(MmsDialogKind kind) {
    if (kind == MmsDialogKind::Extended)
        return {1083, 1084, 1061, MmsControl::HourUnit, "mms.hour"};
    return {0, 1129, 1134, MmsControl::HourUnit, "mms.hour"};
}

QList<int> mmsExchangeOrder() {
    using namespace MmsControl;
    // Not the layout order: Folder comes second here although the MMS dialog places its row last,
    // so the list has to be kept by hand.
    return {Account, Folder, Url,    Apn,   Password, Gateway,
            Port,    Phone,  Second, Third, Email,    Pictures};
}
