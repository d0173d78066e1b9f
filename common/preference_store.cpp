// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/preference_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

namespace {
const QString kGroup = QStringLiteral("Vell Tarn");
} // namespace

SettingsPreferenceStore::SettingsPreferenceStore(const QString& iniFile, Folder folder)
    : m_file(iniFile), m_createsFolder(folder == Folder::Create) {}

std::optional<QString> SettingsPreferenceStore::fileProblem() const {
    const QFileInfo info(m_file);
    if (!info.exists())
        return std::nullopt;
    if (!info.isFile())
        return QStringLiteral("\"%1\" is not a file").arg(m_file);
    // The program's own file holds five short values.
    constexpr qint64 largestPreferencesFile = 64 * 1024;
    if (info.size() > largestPreferencesFile)
        return QStringLiteral("\"%1\" is too large for a preferences file").arg(m_file);
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("\"%1\" cannot be read: %2").arg(m_file, file.errorString());
    // QSettings passes over lines it cannot read and rewrites the file without them, so
    // anything but INI lines (blank, comment, [group] or key=value) means another kind of file.
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QByteArray trimmed = line.trimmed();
        const bool iniLine = trimmed.isEmpty() || trimmed.startsWith(';') ||
                             trimmed.startsWith('#') ||
                             (trimmed.startsWith('[') && trimmed.endsWith(']')) ||
                             (trimmed.indexOf('=') > 0 && !trimmed.contains('\0'));
        if (!iniLine)
            return QStringLiteral("\"%1\" is not a preferences (INI) file").arg(m_file);
    }
    return std::nullopt;
}

bool SettingsPreferenceStore::canCreateKey() const {
    if (keyExists())
        return true;
    const QFileInfo info(m_file);
    if (info.exists())
        return false;
    // The nearest folder that exists must take new entries; only the user's own store may
    // create the folders below it.
    QFileInfo folder(info.absolutePath());
    if (m_createsFolder) {
        while (!folder.exists() && !folder.isRoot())
            folder = QFileInfo(folder.absolutePath());
    }
    if (!folder.isDir())
        return false;
    // Permission bits do not tell (root passes them everywhere, also in /proc): only making an
    // entry there does. The probe goes again at once, so nothing is left behind.
    QTemporaryFile probe(QDir(folder.absoluteFilePath()).filePath(QStringLiteral(".probe-XXXXXX")));
    return probe.open();
}

bool SettingsPreferenceStore::keyExists() const {
    const QFileInfo info(m_file);
    return info.isFile() && info.isReadable() && info.isWritable();
}

bool SettingsPreferenceStore::createKey() {
    if (keyExists())
        return true;
    const QString folder = QFileInfo(m_file).absolutePath();
    if (m_createsFolder ? !QDir().mkpath(folder) : !QFileInfo(folder).isDir())
        return false;
    QFile file(m_file);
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
    settings.sync();
    return settings.status() == QSettings::NoError;
}
