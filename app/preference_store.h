#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// The persistent key that keeps the program's four preferences between runs. Every operation
// stands alone: it opens the key, does its one value and closes it again.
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

// The real store: an INI file in the user's configuration folder (the registry on Windows).
class SettingsPreferenceStore : public PreferenceStore {
  public:
    SettingsPreferenceStore();
    // For tests and the command line's --config: a store in a given INI file.
    explicit SettingsPreferenceStore(const QString& iniFile);

    bool keyExists() const override;
    bool createKey() override;
    std::optional<QVariant> readValue(const QString& name) const override;
    bool writeValue(const QString& name, const QVariant& value) override;

    QString location() const { return m_file; }

  private:
    QString m_file;
};
