// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/preference_store.h"
#include "common/session.h"
#include "common/system_locale.h"

#include <QStringList>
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

// Where the user last went, kept between runs to save a walk through the file browser: the
// folder of profiles, the profiles used last, newest first, and the folder last chosen with
// Select while no card was in the readers. Only the browsers and the Profile menu read them;
// no dialog opens with other values for them, and no file written depends on them. Kept in the
// same store as the four preferences, under names of their own; a store that cannot be written
// loses them and nothing else.
class RememberedPlaces {
  public:
    static constexpr int kRecentProfiles = 5;

    explicit RememberedPlaces(PreferenceStore& store);

    // Empty when none was kept.
    QString profileFolder() const;
    void setProfileFolder(const QString& folder);

    QStringList recentProfiles() const;
    // Puts `path` first, once, keeping the newest kRecentProfiles; its folder becomes the
    // folder of profiles.
    void addRecentProfile(const QString& path);
    void removeRecentProfile(const QString& path);

    QString selectedFolder() const;
    void setSelectedFolder(const QString& folder);

  private:
    QString text(const QString& name) const;
    void setRecentProfiles(const QStringList& paths);

    PreferenceStore& m_store;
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
