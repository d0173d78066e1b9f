// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cards/storage_volume_source.h"
#include "cards/udisks_volume_source.h"

// The volumes mounted on this computer: from UDisks2 where it runs, else from the platform's
// storage listing. Neither ever waits longer than its time limit.
class SystemVolumeSource : public VolumeSource {
  public:
    QList<MountedVolume> mountedVolumes() const override;
    bool watch(QObject* receiver, const std::function<void()>& changed) const override;

  private:
    UDisksVolumeSource m_udisks;
    StorageVolumeSource m_storage;
};
