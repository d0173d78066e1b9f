// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/record_file.h"

// The chosen-network bytes of setup.dat (record 0 bytes 8 and 9). An MMS dialog starts with
// those of Manual mode and sets them again when it switches to Manual mode, when Generate looks
// the operator up in Auto mode and when Load reads a file, whose bytes Generate writes again.
struct ChosenNetwork {
    int country = 0;
    int operatorIndex = 0;

    bool operator==(const ChosenNetwork&) const = default;
};

// What a switch to Manual mode sets.
inline constexpr ChosenNetwork kManualModeNetwork{kManualModeCountry, 0};
