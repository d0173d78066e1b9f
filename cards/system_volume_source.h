// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/card_volumes.h"

#include <memory>

// The volumes mounted on this computer, as the platform best reports them: on Linux from UDisks2
// where it runs, else from the platform's storage listing. Neither ever waits longer than its
// time limit. Each platform's sources are in system_volume_source_unix.cpp and _windows.cpp.
class SystemVolumeSource : public VolumeSource {
  public:
    SystemVolumeSource();
    ~SystemVolumeSource() override;

    QList<MountedVolume> mountedVolumes() const override;
    bool watch(QObject* receiver, const std::function<void()>& changed) const override;

  private:
    struct Sources;
    std::unique_ptr<const Sources> m_sources;
};
