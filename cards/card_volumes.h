// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/local_path.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QObject;

// Finding the camera's card among the file systems mounted on this computer, so that users need
// not hunt for its folder with a file browser, and ejecting it. What a card is, and which folder
// is its top folder, is decided here; where the mounted volumes come from and how a card is
// ejected are the two interfaces below, which each platform fills in (cards/system_cards.h).

// A mounted file system as the system reports it, before any judgement whether it is a card.
struct MountedVolume {
    QString rootPath;
    QByteArray rootBytes; // the path as the system spells it; empty when it is rootPath's encoding
    QString fileSystemType; // as the system names it: "vfat", "exfat", "FAT32", "ext4", "tmpfs"
    QString label;          // empty when the volume has none
    qint64 bytesTotal = 0;  // 0 when unknown
    bool ready = false;     // mounted and readable
    bool writable = false;  // neither mounted read-only nor closed to this user
    bool systemRoot = false;
    bool removable = false; // on a device the system marks as removable media
    // The file system's identity while mounted (device or volume serial number), taken when it
    // was listed; nothing when it could not be asked.
    std::optional<quint64> volume{};
};

// A card the user can write the camera's files to.
struct CardVolume {
    QString rootPath;
    QString label;
    qint64 bytesTotal = 0;
    QByteArray rootBytes{}; // as in MountedVolume
    // As in MountedVolume: a write to this card refuses a folder that is on another file system
    // by now (the card was pulled and its mount point is left on the computer's own disk).
    std::optional<quint64> volume{};

    friend bool operator==(const CardVolume&, const CardVolume&) = default;
};

// The name a file manager gives the card, in interface language 1..15: its label and size
// ("CAMERA (7.4 GB)"), or the size alone for a card without a label ("7.4 GB Volume"). Sizes are
// decimal, with one decimal place, as file managers show them.
QString cardDisplayName(const CardVolume& card, int language);

// The volumes that may be a camera's card, sorted by path: ready, writable, and either FAT
// formatted (what the cameras read) or on removable media.
QList<CardVolume> cardVolumes(const QList<MountedVolume>& mounted);

// Where the mounted volumes come from. A listing may take a while (a service to ask, mounts to
// stat), so windows ask from a thread of their own (CardMonitor); a source must answer from any
// thread.
class VolumeSource {
  public:
    virtual ~VolumeSource() = default;
    virtual QList<MountedVolume> mountedVolumes() const = 0;
    // Calls `changed` in the thread of `receiver`, for as long as the receiver lives, whenever
    // the volumes may have changed. False when this source cannot tell, so that it must be asked
    // again from time to time.
    virtual bool watch(QObject* receiver, const std::function<void()>& changed) const;
};

// Ejecting a card once its files are written, so the user can pull it at once: its file system
// is unmounted, which writes everything still cached onto the card, and the reader is powered
// off where it can be. Both steps may wait on the system (a busy card, a password prompt), so
// windows call these from a thread of their own; they are safe to call from any thread.
struct EjectResult {
    bool ejected = false;
    // For the command line: that the card can be removed, or why it was not ejected.
    QString text;
    // Why not, as the system said it; empty once ejected.
    QString error;
};

class CardEjector {
  public:
    virtual ~CardEjector() = default;
    // Whether `folder` is the top folder of a card this computer can eject.
    virtual bool canEject(const LocalPath& folder) const = 0;
    virtual EjectResult eject(const LocalPath& folder) const = 0;
};

// The card's top folder as the system spells it.
LocalPath cardFolder(const CardVolume& card);

// The cards among what `source` reports now.
QList<CardVolume> presentCards(const VolumeSource& source);

// The card among `cards` whose top folder `folder` is: the path as the system spells it, the
// same path written another way ("/media/CARD/"), or a link to it. A folder inside a card is
// not its top folder: the camera would not find the file there. May wait on the file system
// (the link), so windows ask from a thread of their own.
std::optional<CardVolume> cardWithTopFolder(const QList<CardVolume>& cards,
                                            const LocalPath& folder);

// The file systems the cameras read, by the name the system gives them.
bool isFatFileSystem(const QString& type);

// Whether `device` ("/dev/sdb1", "/dev/disk/by-label/CAMERA") is on removable media. Only Linux
// tells; elsewhere the FAT rule alone finds the cards.
bool deviceRemovable(const QByteArray& device);

// Whether the kernel marks block device `deviceName` ("sdb1", "mmcblk0p1") as removable media,
// read from the device tree under `blockClass` (normally /sys/class/block). A partition takes
// the flag of the disk it is on.
bool blockDeviceRemovable(const QString& deviceName, const QString& blockClass);
