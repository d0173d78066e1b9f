// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/card_ejection.h"

#include <memory>

// The platform's way to eject a card: UDisks2 on Linux (system_card_ejector_unix.cpp); on Windows
// the volume is locked, dismounted and its medium ejected (system_card_ejector_windows.cpp).
std::unique_ptr<CardEjector> systemCardEjector();
