// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/deferred_preference_store.h"

// Overlays a preference store with writes held in memory: reads see them at once, the underlying
// store only at commit().
bool DeferredPreferenceStore::keyExists() const {
    return m_keyCreated || m_store.keyExists();
}

bool DeferredPreferenceStore::createKey() {
    if (keyExists())
        return true;
    // Only asks whether the key could be created; commit() creates it.
    m_keyCreated = m_store.canCreateKey();
    return m_keyCreated;
}

std::optional<QVariant> DeferredPreferenceStore::readValue(const QString& name) const {
    // Searched from the newest entry back, since a name written twice is held twice and the later
    // value counts.
    for (auto it = m_pending.crbegin(); it != m_pending.crend(); ++it) {
        if (it->first == name)
            return it->second;
    }
    return m_store.readValue(name);
}

bool DeferredPreferenceStore::writeValue(const QString& name, const QVariant& value) {
    if (!keyExists())
        return false;
    m_pending.append({name, value});
    return true;
}

void DeferredPreferenceStore::commit() {
    // The key has to exist before the values go in. If creating it fails, the held writes stay
    // pending.
    if (m_keyCreated && !m_store.createKey())
        return;
    for (const auto& [name, value] : m_pending)
        m_store.writeValue(name, value);
    m_keyCreated = false;
    m_pending.clear();
}
