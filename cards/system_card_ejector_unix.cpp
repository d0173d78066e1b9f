// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_ejector.h"
#include "cards/system_card_ejector.h"

std::unique_ptr<CardEjector> systemCardEjector() {
    return std::make_unique<UDisksCardEjector>();
}
