// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cards/udisks_bus.h"

#include <QDBusConnection>

// The UDisks2 object tree as D-Bus delivers it, read into file systems.

inline const QString kUDisksService = QStringLiteral("org.freedesktop.UDisks2");

// The file systems UDisks2 knows on `bus`, or nothing when it cannot be asked (no system bus, no
// UDisks2 installed, no answer within `timeoutMilliseconds`); then `error` says why.
std::optional<QList<UDisksFileSystem>> udisksFileSystems(const QDBusConnection& bus,
                                                         int timeoutMilliseconds, QString* error);

// The mount point `bytes` as UDisks2 sends it (ending in a NUL) as the system's path bytes.
QByteArray mountPointPath(QByteArray bytes);
