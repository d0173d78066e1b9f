// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once


#include <QDBusConnection>
#include <QList>
#include <QString>
#include <optional>

// What the UDisks2 service (org.freedesktop.UDisks2 on the system bus) knows about the file
// systems on this computer's drives. UDisks2 learns of cards from the kernel as they come and go,
// so asking it never touches a mounted file system and cannot hang on a stalled mount.

inline const QString kUDisksService = QStringLiteral("org.freedesktop.UDisks2");

// A file system on a block device, with what the card list and Eject need of its drive.
struct UDisksFileSystem {
    QString blockPath; // the block device's object path
    QString drivePath; // its drive's object path, empty when it has none (a loop device)
    QList<QByteArray> mountPoints; // as the system spells them, which need not be valid text
    QString type;                  // "vfat", "exfat", "ext4"
    QString label;
    qint64 bytesTotal = 0;
    bool readOnly = false;  // the block device is read-only: a card with its lock switch on
    bool removable = false; // the drive's medium or the drive itself can be removed
    bool canPowerOff = false;
};

// The file systems UDisks2 knows on `bus`, or nothing when it cannot be asked (no system bus, no
// UDisks2 installed, no answer within `timeoutMilliseconds`); then `error` says why.
std::optional<QList<UDisksFileSystem>> udisksFileSystems(const QDBusConnection& bus,
                                                         int timeoutMilliseconds, QString* error);

// The mount point `bytes` as UDisks2 sends it (ending in a NUL) as the system's path bytes.
QByteArray mountPointPath(QByteArray bytes);
