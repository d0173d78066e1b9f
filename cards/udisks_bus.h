// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QObject;

// What the UDisks2 service (org.freedesktop.UDisks2 on the system bus) knows about the file
// systems on this computer's drives, and what Eject asks of it. UDisks2 learns of cards from the
// kernel as they come and go, so asking it never touches a mounted file system and cannot hang on
// a stalled mount.
//
// The D-Bus side is a library of its own (cards/udisks/), which the programs load only once a
// card is listed or ejected: a command that writes to a folder never loads D-Bus and the eight
// libraries it brings.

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

class UDisksBus {
  public:
    virtual ~UDisksBus() = default;
    // Whether UDisks2 runs on the bus or is started when asked.
    virtual bool available() const = 0;
    // The file systems UDisks2 knows, or nothing when it cannot be asked (no bus, no UDisks2
    // installed, no answer within `timeoutMilliseconds`); then `error` says why.
    virtual std::optional<QList<UDisksFileSystem>> fileSystems(int timeoutMilliseconds,
                                                               QString* error) const = 0;
    // Calls `changed` in the thread of `receiver`, for as long as the receiver lives, whenever a
    // drive, a card or a mount comes or goes. False when UDisks2 cannot tell.
    virtual bool watch(QObject* receiver, const std::function<void()>& changed) const = 0;
    // Calls `method` of `interface` on the object at `path`, without options: an empty text when
    // it was done, else the error the service gave.
    virtual QString call(const QString& path, const QString& interface, const QString& method,
                         int timeoutMilliseconds) const = 0;
};

// What the library exports, by name, for the programs to find: a bus on the system bus, which
// the caller owns.
using UDisksBusFactory = UDisksBus* (*)();
inline constexpr char kUDisksBusFactory[] = "velltarnSystemUDisksBus";
