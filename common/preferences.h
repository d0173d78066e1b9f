// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/preference_store.h"
#include "common/session.h"
#include "common/system_locale.h"

#include <QtGlobal>

// The four stored preferences ("language", "model", "TvMode", "Company") with their rules.
// Numbers are kept as 16-bit quantities: a write stores the value zero-extended, a read keeps
// only the low 16 bits of what is stored.

inline constexpr auto kCompanyMarker = "Vell Tarn Electronics Co., Ltd";

// The language the system default language ID stands for: 2052 Chinese (1); any other ID whose
// language is one of the interface languages, in any region, that language (1031 German, 3079
// German (Austria) ... 1049 Russian); everything else English (2), other Chinese IDs included.
int defaultLanguageForSystem(int systemLanguageId);

// The Windows language ID of a locale name such as "zh_CN" or "de_LI".
int systemLanguageIdForLocale(const QString& localeName);

class Preferences {
  public:
    Preferences(PreferenceStore& store, int systemLanguageId);

    bool readLanguage(quint16& out);
    bool writeLanguage(quint16 value);
    bool readModel(quint16& out);
    bool writeModel(quint16 value);
    bool readTvMode(quint16& out);
    bool writeTvMode(quint16 value);
    bool readCompany();
    bool writeCompany();

  private:
    std::optional<quint16> readWord(const QString& name) const;
    bool writeWord(const QString& name, quint16 value);

    PreferenceStore& m_store;
    int m_systemLanguageId;
};

// The start sequence: language, model, display mode and company marker, as the process-wide
// values hold them before the first window opens.
struct StartupResult {
    int language;
    bool chineseSystem;
    bool chineseSelected;
    int model;
    int tvMode;
};
StartupResult runStartup(PreferenceStore& store, int systemLanguageId);

// Runs the start sequence and sets the run's `session` from it.
void applyStartup(PreferenceStore& store, const SystemLocale& system, Session& session);
