// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/system_volume_source.h"


QList<MountedVolume> SystemVolumeSource::mountedVolumes() const {
#ifdef Q_OS_LINUX
    if (std::optional<QList<MountedVolume>> volumes = m_udisks.listing())
        return *volumes;
#endif
    return m_storage.mountedVolumes();
}

bool SystemVolumeSource::watch(QObject* receiver, const std::function<void()>& changed) const {
#ifdef Q_OS_LINUX
    return m_udisks.watch(receiver, changed);
#else
    Q_UNUSED(receiver);
    Q_UNUSED(changed);
    return false;
#endif
}
