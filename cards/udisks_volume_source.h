// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cards/card_volumes.h"
#include "cards/mount_probes.h"
#include "cards/udisks_bus.h"

#include <optional>

// The volumes UDisks2 reports, and its signals when a drive, a card or a mount comes or goes, so
// that windows learn of a card without asking again and again.
class UDisksVolumeSource : public VolumeSource {
  public:
    static constexpr int kTimeoutMilliseconds = 2000;

    // `bus` must outlive the source.
    explicit UDisksVolumeSource(const UDisksBus& bus,
                                std::chrono::milliseconds limit = MountProbes::kDefaultLimit);

    // The volumes, or nothing when UDisks2 cannot be asked.
    std::optional<QList<MountedVolume>> listing() const;

    QList<MountedVolume> mountedVolumes() const override;
    bool watch(QObject* receiver, const std::function<void()>& changed) const override;

  private:
    const UDisksBus& m_bus;
    MountProbes m_probes;
};
