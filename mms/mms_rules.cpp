// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/mms_rules.h"

// An e-mail text of five characters without an @ opens the field only if phoneOrEmail is set; five
// characters in phone suffice for either layout.
bool secondRecipientOpen(const MmsLayout& layout, const QString& phone, const QString& email) {
    const bool emailOpens = email.size() >= kOpensNextRecipient &&
                            (layout.phoneOrEmail || email.contains(QLatin1Char('@')));
    return phone.size() >= kOpensNextRecipient || emailOpens;
}

bool thirdRecipientOpen(const QString& secondRecipient) {
    return secondRecipient.size() >= kOpensNextRecipient;
}
