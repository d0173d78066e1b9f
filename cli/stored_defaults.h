#pragma once

#include <QString>

// What the GUI would use when the command line does not say: the stored preferences read by
// the same start sequence, with the system's default language where none is stored.
struct StoredDefaults {
    int interfaceLanguage; // language of names and lists, 1..15
    int cameraLanguage;    // the language byte of the files: 1 when Chinese is chosen
    int tvMode;
};

// `configFile` empty: the user's own preference store; otherwise that INI file.
StoredDefaults loadStoredDefaults(const QString& configFile);

// The wireless password setting, read without creating the store.
QString storedWirelessPassword(const QString& configFile);
