// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/registry_preference_store.h"

#include <algorithm>
#include <utility>
#include <windows.h>

namespace {
// Earlier versions read a text value into 260 UTF-16 units and wrote it that wide, zero-padded.
constexpr qsizetype kTextUnits = 260;
// The largest value the store reads; its own are a few bytes each.
constexpr DWORD kLargestValue = 64 * 1024;

LPCWSTR wide(const QString& text) {
    return reinterpret_cast<LPCWSTR>(text.utf16());
}

HKEY hiveHandle(RegistryKey::Hive hive) {
    return hive == RegistryKey::Hive::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

// A key open for one operation, closed again after it.
class OpenKey {
  public:
    OpenKey(HKEY hive, const QString& path, REGSAM access) {
        if (RegOpenKeyExW(hive, wide(path), 0, access, &m_key) != ERROR_SUCCESS)
            m_key = nullptr;
    }
    // Creates the key where it is missing.
    static OpenKey created(HKEY hive, const QString& path, REGSAM access) {
        OpenKey key;
        if (RegCreateKeyExW(hive, wide(path), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr,
                            &key.m_key, nullptr) != ERROR_SUCCESS)
            key.m_key = nullptr;
        return key;
    }
    ~OpenKey() {
        if (m_key)
            RegCloseKey(m_key);
    }
    OpenKey(OpenKey&& other) noexcept : m_key(std::exchange(other.m_key, nullptr)) {}
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    OpenKey& operator=(OpenKey&&) = delete;

    bool isOpen() const { return m_key != nullptr; }
    HKEY handle() const { return m_key; }

  private:
    OpenKey() = default;
    HKEY m_key = nullptr;
};

constexpr REGSAM kOwnAccess = KEY_QUERY_VALUE | KEY_SET_VALUE;

// An earlier version may have been a 32-bit program, whose machine key Windows keeps apart from
// the 64-bit one; the user's hive has one view only.
QList<REGSAM> viewsOf(RegistryKey::Hive hive) {
    if (hive == RegistryKey::Hive::CurrentUser)
        return {0};
    return {KEY_WOW64_32KEY, KEY_WOW64_64KEY};
}

// The value as a number (REG_DWORD, REG_QWORD) or a text (REG_SZ), or nothing when it is
// missing or of another kind.
std::optional<QVariant> valueOf(const OpenKey& key, const QString& name) {
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(key.handle(), wide(name), nullptr, &type, nullptr, &size) !=
            ERROR_SUCCESS ||
        size > kLargestValue)
        return std::nullopt;
    QByteArray data(qsizetype(size), '\0');
    if (RegQueryValueExW(key.handle(), wide(name), nullptr, &type,
                         reinterpret_cast<BYTE*>(data.data()), &size) != ERROR_SUCCESS)
        return std::nullopt;
    data.truncate(qsizetype(size));
    switch (type) {
    case REG_DWORD:
        if (data.size() != sizeof(quint32))
            return std::nullopt;
        return QVariant(*reinterpret_cast<const quint32*>(data.constData()));
    case REG_QWORD:
        if (data.size() != sizeof(quint64))
            return std::nullopt;
        return QVariant(*reinterpret_cast<const quint64*>(data.constData()));
    case REG_SZ: {
        const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(data.constData()),
                                                data.size() / 2);
        return QVariant(text.left(text.indexOf(QChar(u'\0'))));
    }
    default:
        return std::nullopt;
    }
}

bool ownKeyOpens(const RegistryKey& own) {
    return OpenKey(hiveHandle(own.hive), own.path, kOwnAccess).isOpen();
}

bool earlierKeyOpens(const RegistryKey& earlier) {
    for (const REGSAM view : viewsOf(earlier.hive)) {
        if (OpenKey(hiveHandle(earlier.hive), earlier.path, KEY_QUERY_VALUE | view).isOpen())
            return true;
    }
    return false;
}

std::optional<QVariant> earlierValue(const RegistryKey& earlier, const QString& name) {
    for (const REGSAM view : viewsOf(earlier.hive)) {
        const OpenKey key(hiveHandle(earlier.hive), earlier.path, KEY_QUERY_VALUE | view);
        if (!key.isOpen())
            continue;
        if (std::optional<QVariant> value = valueOf(key, name))
            return value;
    }
    return std::nullopt;
}

bool setValue(const OpenKey& key, const QString& name, const QVariant& value) {
    if (value.typeId() == QMetaType::QString) {
        QString text = value.toString();
        text += QChar(u'\0');
        if (text.size() < kTextUnits)
            text += QString(kTextUnits - text.size(), QChar(u'\0'));
        return RegSetValueExW(key.handle(), wide(name), 0, REG_SZ,
                              reinterpret_cast<const BYTE*>(text.utf16()),
                              DWORD(text.size() * sizeof(char16_t))) == ERROR_SUCCESS;
    }
    bool isNumber = false;
    const quint32 number = value.toUInt(&isNumber);
    if (!isNumber)
        return false;
    return RegSetValueExW(key.handle(), wide(name), 0, REG_DWORD,
                          reinterpret_cast<const BYTE*>(&number), sizeof(number)) == ERROR_SUCCESS;
}
} // namespace

RegistryPreferenceStore::RegistryPreferenceStore(const RegistryKey& own,
                                                 const QList<RegistryKey>& earlier)
    : m_own(own), m_earlier(earlier) {}

bool RegistryPreferenceStore::keyExists() const {
    return ownKeyOpens(m_own) || std::any_of(m_earlier.cbegin(), m_earlier.cend(), earlierKeyOpens);
}

bool RegistryPreferenceStore::canCreateKey() const {
    if (ownKeyOpens(m_own))
        return true;
    // The nearest key that exists must take new keys below it.
    const HKEY hive = hiveHandle(m_own.hive);
    QString path = m_own.path;
    while (path.contains(QLatin1Char('\\'))) {
        path.truncate(path.lastIndexOf(QLatin1Char('\\')));
        if (OpenKey(hive, path, KEY_CREATE_SUB_KEY).isOpen())
            return true;
        if (OpenKey(hive, path, KEY_QUERY_VALUE).isOpen())
            return false;
    }
    return OpenKey(hive, QString(), KEY_CREATE_SUB_KEY).isOpen();
}

bool RegistryPreferenceStore::createKey() {
    return OpenKey::created(hiveHandle(m_own.hive), m_own.path, kOwnAccess).isOpen();
}

std::optional<QVariant> RegistryPreferenceStore::readValue(const QString& name) const {
    const OpenKey own(hiveHandle(m_own.hive), m_own.path, KEY_QUERY_VALUE);
    if (own.isOpen()) {
        if (std::optional<QVariant> value = valueOf(own, name))
            return value;
    }
    for (const RegistryKey& earlier : m_earlier) {
        if (std::optional<QVariant> value = earlierValue(earlier, name))
            return value;
    }
    return std::nullopt;
}

bool RegistryPreferenceStore::writeValue(const QString& name, const QVariant& value) {
    if (!keyExists())
        return false;
    // Values read from an earlier key are stored in the user's own from the first change on.
    return setValue(OpenKey::created(hiveHandle(m_own.hive), m_own.path, kOwnAccess), name, value);
}
