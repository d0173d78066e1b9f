// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/clock.h"

#include <QString>
#include <array>

// Everything a camera settings dialog holds: list selections (option indexes, -1 for none),
// the numbers typed, the clock and the output folder. The dialogs and the command line both
// fill one of these; the menu.dat builders read it.
struct CameraForm {
    // Selections.
    int cameraMode = 0;
    int imageSize = 0;
    int videoSize = 0;
    int pictureNo = 0;
    int timeStamp = 0;    // 0 On, 1 Off
    int sensorLevel = 0;  // Normal, High, Low, Off
    int sidePir = 1;      // 0 Off, 1 On
    int intervalUnit = 1; // 0 Second, 1 Minute
    int dateFormat = 1;   // YYMMDD, MMDDYY, DDMMYY
    int timer1 = 0;       // 0 Off, 1 On
    int timer2 = 0;
    int serialNo = 0;
    std::array<int, 4> serialDigits{}; // 0..35: "0".."9", "A".."Z"
    int timeLapse = 1;                 // 0 On, 1 Off
    int sdCycle = 0;
    int beepSound = 1;
    int wirelessSwitch = 0;
    int longitudeDir = 0; // 0 E, 1 W
    int latitudeDir = 0;  // 0 S, 1 N

    // Numbers.
    int videoLength = 10;
    int interval = 1;
    int lapseHour = 0;
    int lapseMinute = 0;
    int lapseSecond = 0;
    int timer1StartHour = 0;
    int timer1StartMinute = 0;
    int timer1StopHour = 0;
    int timer1StopMinute = 0;
    int timer2StartHour = 0;
    int timer2StartMinute = 0;
    int timer2StopHour = 0;
    int timer2StopMinute = 0;
    int longitudeDegrees = 0;
    int longitudeMinutes = 0;
    int longitudeSeconds = 0;
    int latitudeDegrees = 0;
    int latitudeMinutes = 0;
    int latitudeSeconds = 0;

    // The clock captured last, and the clock text the dialog shows (editable only in the
    // B450 dialog, whose Generate reads it back).
    ClockReading clock;
    QString clockText;

    QString wirelessPassword;
    QString folder;
};

// What every camera file carries besides the form: the camera language and display mode.
struct CameraFileContext {
    int language = 2;
    int tvMode = 0;
};
