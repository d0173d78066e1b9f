// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/preference_store.h"

#include <QList>
#include <QString>

// A key of the Windows registry, by its hive and its path below it ("Software\velltarn").
struct RegistryKey {
    enum class Hive { CurrentUser, LocalMachine };
    Hive hive;
    QString path;
};

// The preferences in the Windows registry (Windows only; registry_preference_store_windows.cpp).
// The program reads and writes the user's own key. Where that key lacks a value, the value is
// read from the first of `earlier` keys that has it: where earlier versions kept the
// preferences, a key under HKEY_LOCAL_MACHINE that only an administrator may write, so that a
// user's language and model carry over. Nothing is ever written there. Numbers are REG_DWORD
// values, texts REG_SZ values.
class RegistryPreferenceStore : public ProbedPreferenceStore {
  public:
    RegistryPreferenceStore(const RegistryKey& own, const QList<RegistryKey>& earlier);

    // The user's key, or an earlier one; a write to an earlier one's values creates the user's.
    bool keyExists() const override;
    bool canCreateKey() const override;
    bool createKey() override;
    std::optional<QVariant> readValue(const QString& name) const override;
    bool writeValue(const QString& name, const QVariant& value) override;

  private:
    RegistryKey m_own;
    QList<RegistryKey> m_earlier;
};
