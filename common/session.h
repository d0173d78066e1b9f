// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/languages.h"

// The values every window and file writer of the running program shares. Start-up sets them and
// only the main window changes them; everything reaches them through session().
struct Session {
    int language = kLanguageEnglish; // user-interface language 1..15 (1 Chinese, 2 English, ...)
    bool chineseSystem = false;      // the system's default language is Chinese (PRC)
    bool chineseSelected = false;    // Chinese is the chosen camera language
    int model = 0;                   // camera model 0..19
    int tvMode = 0;                  // display-mode value, written unchanged into the files

    // The language the camera is told to use: Chinese when chosen, else the interface language.
    int cameraLanguage() const;
};

Session& session();

inline constexpr const char* kProgramCaption = "Vell Tarn";
