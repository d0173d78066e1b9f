#pragma once

#include "records/record_file.h"

// The chosen-network bytes of setup.dat (record 0 bytes 8 and 9). An MMS dialog sets them when
// it switches to Manual mode and when Generate looks the operator up in Auto mode; they outlive
// the dialog, so whoever opens the dialogs keeps one value across openings and hands it in.
struct ChosenNetwork {
    int country = 0;
    int operatorIndex = 0;

    bool operator==(const ChosenNetwork&) const = default;
};

// What a switch to Manual mode sets.
inline constexpr ChosenNetwork kManualModeNetwork{kManualModeCountry, 0};
