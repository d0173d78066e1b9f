/*
 * Keeps named values in one group of an INI file, checking that file again at each read and write.
 * Until createKey() has made the file, reads give nothing and writes fail.
 */
#include "app/preference_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {
const QString kGroup = QStringLiteral("Vell Tarn");

// Asks QSettings for the path it would use, so the platform's own folder rules apply.
QString defaultIniFile() {
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("velltarn"),
                          QStringLiteral("velltarn-setup"));
    return probe.fileName();
}
} // namespace

SettingsPreferenceStore::SettingsPreferenceStore() : m_file(defaultIniFile()) {}

SettingsPreferenceStore::SettingsPreferenceStore(const QString& iniFile) : m_file(iniFile) {}

bool SettingsPreferenceStore::keyExists() const {
    const QFileInfo info(m_file);
    // A read-only file counts as absent, so even reading from it gives nothing.
    return info.isFile() && info.isReadable() && info.isWritable();
}

bool SettingsPreferenceStore::createKey() {
    if (keyExists())
        return true;
    if (!QDir().mkpath(QFileInfo(m_file).absolutePath()))
        return false;
    QFile file(m_file);
    // Append creates a missing file but leaves the content of an existing one alone.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    file.close();
    return keyExists();
}

std::optional<QVariant> SettingsPreferenceStore::readValue(const QString& name) const {
    if (!keyExists())
        return std::nullopt;
    const QSettings settings(m_file, QSettings::IniFormat);
    const QString key = kGroup + QLatin1Char('/') + name;
    if (settings.status() != QSettings::NoError || !settings.contains(key))
        return std::nullopt;
    return settings.value(key);
}

bool SettingsPreferenceStore::writeValue(const QString& name, const QVariant& value) {
    if (!keyExists())
        return false;
    QSettings settings(m_file, QSettings::IniFormat);
    settings.setValue(kGroup + QLatin1Char('/') + name, value);
    // Without sync() the write could wait until the destructor, too late for status() to report
    // its failure.
    settings.sync();
    return settings.status() == QSettings::NoError;
}
