#pragma once

// Process-wide values shared by every window and file writer. They are set by start-up and
// changed only by the main window; tests reset them with resetAppState().

extern int g_nLanguage;        // user-interface language 1..15 (1 Chinese, 2 English, ...)
extern int g_bChineseSystem;   // the system's default language is Chinese (PRC)
extern int g_bChineseSelected; // Chinese is the chosen camera language
extern int g_nModel;           // camera model 0..19
extern int g_nTvMode;          // display-mode value, written unchanged into the files

inline constexpr const char* g_pszCaption = "Vell Tarn";

// The language the camera is told to use: Chinese (1) when chosen, else the interface language.
int cameraLanguage();

void resetAppState();
