// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cards/udisks_bus.h"

#include <QDBusConnection>

// UDisks2 on a D-Bus connection: the system bus for the programs, a private bus with a mock of
// the service for the tests.
class DBusUDisksBus : public UDisksBus {
  public:
    explicit DBusUDisksBus(const QDBusConnection& bus);

    bool available() const override;
    std::optional<QList<UDisksFileSystem>> fileSystems(int timeoutMilliseconds,
                                                       QString* error) const override;
    bool watch(QObject* receiver, const std::function<void()>& changed) const override;
    QString call(const QString& path, const QString& interface, const QString& method,
                 int timeoutMilliseconds) const override;

  private:
    QDBusConnection m_bus;
};
