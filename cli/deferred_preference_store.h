// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/preference_store.h"

#include <QList>
#include <QPair>

// The command line reads the preferences as the program's start-up does, but keeps back what
// start-up would store (the key created on a first run, missing values filled in) until the
// command has written its file: a refused or failed command, and a listing, change nothing.
class DeferredPreferenceStore : public PreferenceStore {
  public:
    explicit DeferredPreferenceStore(ProbedPreferenceStore& store) : m_store(store) {}

    bool keyExists() const override;
    bool createKey() override;
    std::optional<QVariant> readValue(const QString& name) const override;
    bool writeValue(const QString& name, const QVariant& value) override;

    // Stores what was kept back. Failures are ignored, as the program ignores them.
    void commit();

  private:
    ProbedPreferenceStore& m_store;
    bool m_keyCreated = false;
    QList<QPair<QString, QVariant>> m_pending;
};
