// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/card_eject.h"

// The Unix wording for refuseEjectOfFolder's message: the reason goes between its parentheses and
// the advice ends its sentence, so both are fragments without a full stop.
QString whyCardNotEjectable() {
    return QStringLiteral("UDisks2 does not manage it");
}

QString howToEjectElsewhere() {
    return QStringLiteral("eject the card from the file manager");
}
