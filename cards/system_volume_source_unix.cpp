// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/storage_volume_source.h"
#include "cards/system_volume_source.h"
#include "cards/udisks_volume_source.h"

struct SystemVolumeSource::Sources {
    UDisksVolumeSource udisks;
    StorageVolumeSource storage;
};

SystemVolumeSource::SystemVolumeSource() : m_sources(std::make_unique<const Sources>()) {}

SystemVolumeSource::~SystemVolumeSource() = default;

QList<MountedVolume> SystemVolumeSource::mountedVolumes() const {
#ifdef Q_OS_LINUX
    if (std::optional<QList<MountedVolume>> volumes = m_sources->udisks.listing())
        return *volumes;
#endif
    return m_sources->storage.mountedVolumes();
}

bool SystemVolumeSource::watch(QObject* receiver, const std::function<void()>& changed) const {
#ifdef Q_OS_LINUX
    return m_sources->udisks.watch(receiver, changed);
#else
    Q_UNUSED(receiver);
    Q_UNUSED(changed);
    return false;
#endif
}
