// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mms/mms_form.h"

#include <QByteArray>
#include <QString>

// Reading setup.dat back into the values of the MMS dialogs, so that a window can fill itself
// from a card and a file can be checked before the walk to the camera.

struct SetupFileReading {
    bool wellFormed = false; // twelve records ending in CR LF; only then is anything below read
    bool valid = false;      // well formed and its checksum holds: the camera takes it
    QString problem;         // why the camera would not take it; empty when valid
    // The dialog's values, as stored also where no dialog would offer them. Country and
    // operator are read in Auto mode only; Manual mode stores no list positions.
    MmsForm values;
    int statusCode = 0; // the MMS status as the camera reads it
    int language = 0;   // camera language
    int tvMode = 0;     // display mode
    // The chosen-network bytes as stored; kManualModeNetwork after a switch to Manual.
    ChosenNetwork network;
};

// The texts are read in the OEM code page `codePage`.
SetupFileReading readSetupFile(const QByteArray& bytes, const QByteArray& codePage);
