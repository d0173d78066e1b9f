// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/languages.h"

// The values every window and file writer of one run of the program shares. The run owns one
// and hands it to its windows through their Services; start-up sets it and only the main
// window changes its choices.
struct Session {
    int language = kLanguageEnglish; // user-interface language 1..15 (1 Chinese, 2 English, ...)
    bool chineseSystem = false;      // the system's default language is Chinese (PRC)
    bool chineseSelected = false;    // Chinese is the chosen camera language
    int model = 0;                   // camera model 0..19
    int tvMode = 0;                  // display-mode value, written unchanged into the files
    // The interval byte the run's last menu.dat Generate wrote, which a camera form with no
    // interval unit writes again.
    int menuInterval = 0;

    // The language the camera is told to use: Chinese when chosen, else the interface language.
    int cameraLanguage() const;
};

inline constexpr const char* kProgramCaption = "Vell Tarn";
