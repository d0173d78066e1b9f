// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/storage_volume_source.h"
#include "cards/system_volume_source.h"

// Qt's storage listing, until the removable drives are asked of Windows itself.
struct SystemVolumeSource::Sources {
    StorageVolumeSource storage;
};

SystemVolumeSource::SystemVolumeSource() : m_sources(std::make_unique<const Sources>()) {}

SystemVolumeSource::~SystemVolumeSource() = default;

QList<MountedVolume> SystemVolumeSource::mountedVolumes() const {
    return m_sources->storage.mountedVolumes();
}

bool SystemVolumeSource::watch(QObject* receiver, const std::function<void()>& changed) const {
    Q_UNUSED(receiver);
    Q_UNUSED(changed);
    return false;
}
