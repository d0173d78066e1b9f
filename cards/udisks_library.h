// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cards/udisks_bus.h"

// UDisks2 on the system bus, through the library (cards/udisks/) loaded on the first call from
// beside the program; nothing when the library cannot be loaded, and then the cards come from the
// mount table. Safe to call from any thread; the library stays loaded.
const UDisksBus* systemUDisksBus();
