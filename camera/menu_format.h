// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/catalogue.h"

// Where and how menu.dat keeps each value. The builders write and the reader reads through
// these names, so the two cannot drift apart.

inline constexpr int kMenuFileSize = 60;
inline constexpr int kMenuChecksumRange = 50; // the checksum covers bytes 0..49
inline constexpr auto kMenuFileName = "menu.dat";

// Offsets every family shares. A value of several bytes names its first one.
namespace MenuOffset {
enum : int {
    CameraMode = 0,
    ImageSize = 1,
    VideoSize = 2,
    PictureNo = 3,
    VideoLength = 4, // the length in seconds, less one
    TimeStamp = 5,
    Interval = 6,
    SensorLevel = 7,
    Timer1 = 8,
    SidePir = 9,
    TimeLapse = 10,
    LapseTime = 11,   // hour, minute, second
    Clock = 14,       // year, month, day, hour, minute, second
    Timer1Times = 20, // start hour, start minute, stop hour, stop minute
    SerialNo = 24,
    Serial = 25, // four characters, each a position in the serial-character list
    Language = 29,
    TvMode = 30,
    FamilyStart = 31, // bytes 31..55 but the date format mean something different per family
    DateFormat = 48,
    SidePirCopy = 51, // the standard and B450 families repeat the side PIR here
    Checksum = 56,    // low byte, then high byte
    LineEnd = 58,     // CR LF
};
} // namespace MenuOffset

// An interval counted in seconds is stored from this value up, one in minutes as it is.
inline constexpr int kMenuSecondsFlag = 128;
// The clock's year is stored as years since kMenuYearBase, kept within the years the camera
// counts.
inline constexpr int kMenuYearBase = 2010;
inline constexpr int kMenuLastYear = 2031;
inline constexpr int kWirelessPasswordDigits = 4;

// Where a family keeps its own values among bytes 31..55; -1 for a value it does not keep.
struct MenuFamilyOffsets {
    int beep = -1;
    int sdCycle = -1;
    int timer2 = -1;
    int timer2Times = -1;      // start hour, start minute, stop hour, stop minute
    int longitude = -1;        // direction, degrees, minutes, seconds
    int latitude = -1;         // direction, degrees, minutes, seconds
    int wirelessPassword = -1; // kWirelessPasswordDigits digits, one a byte
    int wirelessSwitch = -1;
};

MenuFamilyOffsets menuFamilyOffsets(CameraDialogKind kind);
