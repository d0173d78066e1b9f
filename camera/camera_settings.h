#pragma once

#include <QtGlobal>

// The record through which a camera dialog hands its values to the menu.dat builder. One
// process-wide instance exists; fields a dialog does not set keep what an earlier one wrote.
struct CameraSettings {
    int nCameraMode = 0;
    int nImageSize = 0;
    int nVideoSize = 0;
    int nPictureNo = 0;
    int nVideoLength = 0;
    int nTimeStamp = 0;
    int nInterval = 0;
    int nSenseLevel = 0;
    int nTimer1 = 0;
    int nSidePir = 0;
    int nTimeLapse = 0;
    int nLapseHour = 0;
    int nLapseMinute = 0;
    int nLapseSecond = 0;
    int nClockYear = 0;
    int nClockMonth = 0;
    int nClockDay = 0;
    int nClockHour = 0;
    int nClockMinute = 0;
    int nClockSecond = 0;
    int nSetYear = 0;
    int nSetMonth = 0;
    int nSetDay = 0;
    int nSetHour = 0;
    int nSetMinute = 0;
    int nSetSecond = 0;
    int nTimer1StartHour = 0;
    int nTimer1StartMinute = 0;
    int nTimer1StopHour = 0;
    int nTimer1StopMinute = 0;
    int nSerialNo = 0;
    int nSerialDigit1 = 0;
    int nSerialDigit2 = 0;
    int nSerialDigit3 = 0;
    int nSerialDigit4 = 0;
    int nTimer2 = 0;
    int nSdCycle = 0;
};

extern CameraSettings g_CameraSettings;
extern int g_nBeepSound; // beep sound of the C140 and C380 cameras, 1 = On

// What every camera file carries besides the settings: the camera language and display mode.
struct CameraFileContext {
    int language = 2;
    int tvMode = 0;
};
