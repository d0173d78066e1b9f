// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

// The persistent key that keeps the program's four preferences, and the places it remembers,
// between runs. Every operation stands alone: it opens the key, does its one value and closes it
// again.
class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;
    virtual bool keyExists() const = 0;
    virtual bool createKey() = 0;
    // Nothing when the key cannot be opened or the value is missing.
    virtual std::optional<QVariant> readValue(const QString& name) const = 0;
    // Fails when the key cannot be opened (it is never created here) or the write fails.
    virtual bool writeValue(const QString& name, const QVariant& value) = 0;
};

// A real store, which the command line can ask before anything is created: a command that is
// refused leaves no trace.
class ProbedPreferenceStore : public PreferenceStore {
  public:
    // Whether createKey() would succeed, found out without creating anything.
    virtual bool canCreateKey() const = 0;
};

// The user's own store: an INI file in the user's configuration folder on Linux
// (preference_store_unix.cpp), the registry on Windows (preference_store_windows.cpp).
std::unique_ptr<ProbedPreferenceStore> userPreferenceStore();

// A store in an INI file.
class SettingsPreferenceStore : public ProbedPreferenceStore {
  public:
    // The command line's --config names a file the user chose, whose folder it never creates.
    enum class Folder { Create, MustExist };
    explicit SettingsPreferenceStore(const QString& iniFile, Folder folder = Folder::Create);

    // Why the store's file cannot be taken as a preferences file (it is a folder, too large,
    // or not INI text: a JSON profile named by mistake), or nothing. A missing file is fine:
    // it is what a first run finds.
    std::optional<QString> fileProblem() const;
    bool canCreateKey() const override;

    bool keyExists() const override;
    bool createKey() override;
    std::optional<QVariant> readValue(const QString& name) const override;
    bool writeValue(const QString& name, const QVariant& value) override;

  private:
    QString m_file;
    bool m_createsFolder = true;
};
