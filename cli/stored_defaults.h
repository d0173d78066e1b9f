// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/deferred_preference_store.h"
#include "common/preference_store.h"

#include <QString>
#include <memory>

// What the GUI would use when the command line does not say: the stored preferences read by
// the same start sequence, with the system's default language where none is stored.
struct StoredDefaults {
    int interfaceLanguage; // language of names and lists, 1..15
    int cameraLanguage;    // the language byte of the files: 1 when Chinese is chosen
    int tvMode;
};

// The preferences a command works with: the user's own store, or the INI file of --config.
class CommandPreferences {
  public:
    // `configFile` empty: the user's own store; otherwise that INI file, which the command
    // line has checked to be a preferences file.
    explicit CommandPreferences(const QString& configFile);

    // Runs the start sequence; what it would store waits for commit().
    StoredDefaults defaults();
    // The wireless password setting.
    QString wirelessPassword() const;
    // Stores what the start sequence kept back: called once a command has written its file.
    void commit();

  private:
    std::unique_ptr<ProbedPreferenceStore> m_store;
    DeferredPreferenceStore m_deferred;
};
