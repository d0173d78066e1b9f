// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/card_eject.h"

// A card listed that Windows cannot eject is in a reader that reports a fixed disk: the FAT rule
// lists it, and such a disk is let go as a whole device rather than as a card.
QString whyCardNotEjectable() {
    return QStringLiteral("Windows does not report its drive as removable");
}

QString howToEjectElsewhere() {
    return QStringLiteral("remove the reader with \"Safely Remove Hardware and Eject Media\" in "
                          "the notification area");
}
