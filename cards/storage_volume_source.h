// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cards/card_volumes.h"
#include "cards/mount_probes.h"

#include <QString>

// The volumes as the platform's storage listing (QStorageInfo) reports them, for systems without
// UDisks2. Asking a mount for its size can hang when the mount has stopped answering, so every
// mount is asked through MountProbes and one that does not answer in time is left out.
class StorageVolumeSource : public VolumeSource {
  public:
    // `mountTable` is the kernel's list of mounts (/proc/self/mountinfo on Linux).
    explicit StorageVolumeSource(
        std::chrono::milliseconds limit = MountProbes::kDefaultLimit,
        const QString& mountTable = QStringLiteral("/proc/self/mountinfo"));

    QList<MountedVolume> mountedVolumes() const override;

  private:
    MountProbes m_probes;
    QString m_mountTable;
};

// One line of the kernel's mount table, before anything asks the mount a question.
struct MountEntry {
    QByteArray mountPoint; // as the system spells it
    QByteArray device;     // "/dev/sdb1", or what a pseudo file system names instead
    QByteArray fileSystemType;
};

// The mounts listed in `mountInfo`, the text of a Linux /proc/PID/mountinfo file.
QList<MountEntry> parseMountInfo(const QByteArray& mountInfo);

// Whether a mount may be a card and so is worth asking: a FAT file system, or one on a block
// device. Pseudo file systems and network shares are never asked, so a dead server cannot hold
// the listing up.
bool worthAsking(const MountEntry& entry);
