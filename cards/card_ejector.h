// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/card_ejection.h"

#include <QDBusConnection>
#include <QString>

// Ejects through UDisks2: Filesystem.Unmount, then Drive.PowerOff where the drive can.
class UDisksCardEjector : public CardEjector {
  public:
    // Unmounting flushes the card's cache, which on a slow card takes a while.
    static constexpr int kTimeoutMilliseconds = 60000;

    explicit UDisksCardEjector(const QDBusConnection& bus = QDBusConnection::systemBus());

    bool canEject(const LocalPath& folder) const override;
    EjectResult eject(const LocalPath& folder) const override;

  private:
    QDBusConnection m_bus;
};
