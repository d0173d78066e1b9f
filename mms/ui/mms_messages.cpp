// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/ui/mms_messages.h"

// The message carries a text key alone, with no values to insert.
Message mmsGeneratedMessage() {
    return Message("mms.generated");
}

Message internationalPhoneNotice() {
    return Message("mms.international_notice");
}
