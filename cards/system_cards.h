// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cards/card_volumes.h"

#include <memory>

// This computer's own card readers: where its cards are listed from and how they are ejected.
// Each platform fills these in its own files:
//
//   Linux     UDisks2 where it runs (its D-Bus half is a library of its own, cards/udisks/,
//             loaded only once a card is asked for), else the kernel's mount table, each mount
//             asked under a time limit (storage_volume_source); Eject through UDisks2
//   Windows   the drive letters, each asked under a time limit; Eject locks, dismounts and lets
//             go of the volume
//
// (system_volume_source_unix.cpp and _windows.cpp, system_card_ejector_unix.cpp and _windows.cpp)

// The volumes mounted on this computer, as the platform best reports them. A listing never waits
// longer than its time limit.
class SystemVolumeSource : public VolumeSource {
  public:
    SystemVolumeSource();
    ~SystemVolumeSource() override;

    QList<MountedVolume> mountedVolumes() const override;
    bool watch(QObject* receiver, const std::function<void()>& changed) const override;

  private:
    struct Sources;
    std::unique_ptr<Sources> m_sources;
};

// The platform's way to eject a card.
std::unique_ptr<CardEjector> systemCardEjector();

// For the command line's refusal of --eject, in this platform's terms: why the system cannot
// eject a card it lists, and how the user lets it go instead.
QString whyCardNotEjectable();
QString howToEjectElsewhere();
