// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/udisks_volume_source.h"

#include "common/file_access.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
// Asked by the path's bytes: a mount point need not be valid text.
bool writableFolder(const QByteArray& path) {
#ifdef Q_OS_UNIX
    return ::access(path.constData(), W_OK) == 0;
#else
    return QFileInfo(QFile::decodeName(path)).isWritable();
#endif
}

QList<MountedVolume> volumesOf(const UDisksFileSystem& fileSystem, const QByteArray& mountPoint) {
    MountedVolume volume;
    volume.rootPath = QFile::decodeName(mountPoint);
    volume.rootBytes = mountPoint;
    volume.fileSystemType = fileSystem.type;
    volume.label = fileSystem.label;
    volume.bytesTotal = fileSystem.bytesTotal;
    volume.ready = true;
    // A FAT card mounted for another user is read-write yet closed to this one; the question
    // goes to the mount itself, so it goes through the time limit.
    volume.writable = !fileSystem.readOnly && writableFolder(mountPoint);
    volume.systemRoot = mountPoint == "/";
    volume.removable = fileSystem.removable;
    volume.volume = volumeOf(LocalPath::fromSystemBytes(mountPoint));
    return {volume};
}
} // namespace

UDisksVolumeSource::UDisksVolumeSource(const UDisksBus& bus, std::chrono::milliseconds limit)
    : m_bus(bus), m_probes(limit) {}

std::optional<QList<MountedVolume>> UDisksVolumeSource::listing() const {
    const auto fileSystems = m_bus.fileSystems(kTimeoutMilliseconds, nullptr);
    if (!fileSystems)
        return std::nullopt;
    QList<MountProbes::Question> questions;
    for (const UDisksFileSystem& fileSystem : *fileSystems) {
        for (const QByteArray& mountPoint : fileSystem.mountPoints)
            questions << MountProbes::Question{
                mountPoint, [fileSystem, mountPoint] { return volumesOf(fileSystem, mountPoint); }};
    }
    return m_probes.ask(questions);
}

QList<MountedVolume> UDisksVolumeSource::mountedVolumes() const {
    return listing().value_or(QList<MountedVolume>{});
}

bool UDisksVolumeSource::watch(QObject* receiver, const std::function<void()>& changed) const {
    return m_bus.watch(receiver, changed);
}
