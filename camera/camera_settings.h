// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The record through which a camera dialog hands its values to the menu.dat builder. The
// session keeps one for the whole run; fields a dialog does not set keep what an earlier one
// wrote.
struct CameraSettings {
    int cameraMode = 0;
    int imageSize = 0;
    int videoSize = 0;
    int pictureNo = 0;
    int videoLength = 0;
    int timeStamp = 0;
    int interval = 0;
    int sensorLevel = 0;
    int timer1 = 0;
    int sidePir = 0;
    int timeLapse = 0;
    int lapseHour = 0;
    int lapseMinute = 0;
    int lapseSecond = 0;
    int clockYear = 0;
    int clockMonth = 0;
    int clockDay = 0;
    int clockHour = 0;
    int clockMinute = 0;
    int clockSecond = 0;
    int setYear = 0;
    int setMonth = 0;
    int setDay = 0;
    int setHour = 0;
    int setMinute = 0;
    int setSecond = 0;
    int timer1StartHour = 0;
    int timer1StartMinute = 0;
    int timer1StopHour = 0;
    int timer1StopMinute = 0;
    int serialNo = 0;
    int serialDigit1 = 0;
    int serialDigit2 = 0;
    int serialDigit3 = 0;
    int serialDigit4 = 0;
    int timer2 = 0;
    int sdCycle = 0;
};

// What every camera file carries besides the settings: the camera language and display mode.
struct CameraFileContext {
    int language = 2;
    int tvMode = 0;
};
