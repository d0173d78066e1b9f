// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cards/card_volumes.h"
#include "cards/udisks_bus.h"

// Ejects through UDisks2: Filesystem.Unmount, then Drive.PowerOff where the drive can.
class UDisksCardEjector : public CardEjector {
  public:
    // Unmounting flushes the card's cache, which on a slow card takes a while.
    static constexpr int kTimeoutMilliseconds = 60000;

    // `bus` must outlive the ejector.
    explicit UDisksCardEjector(const UDisksBus& bus);

    bool canEject(const LocalPath& folder) const override;
    EjectResult eject(const LocalPath& folder) const override;

  private:
    const UDisksBus& m_bus;
};
