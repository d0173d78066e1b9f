// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mms/chosen_network.h"
#include "mms/mms_form.h"
#include "records/record_reader.h"

#include <QByteArray>

// The reader of setup.dat: its bytes into the values of the MMS dialogs (see
// records/record_reader.h).
struct SetupFileReading : RecordFileReading<MmsForm> {
    int statusCode = 0; // the MMS status as the camera reads it
    int tvMode = 0;     // display mode

    // The chosen-network bytes as stored; kManualModeNetwork after a switch to Manual.
    ChosenNetwork network() const { return {countryByte, operatorByte}; }
};

// The texts are read in the OEM code page `codePage`.
SetupFileReading readSetupFile(const QByteArray& bytes, const QByteArray& codePage);
