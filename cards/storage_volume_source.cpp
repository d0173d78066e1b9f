// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/storage_volume_source.h"

#include "common/file_access.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

namespace {
bool isOctalDigit(char digit) {
    return digit >= '0' && digit <= '7';
}

// The mount table escapes space, tab, newline and backslash in paths as octal ("\040").
QByteArray unescapedField(const QByteArray& field) {
    QByteArray text;
    text.reserve(field.size());
    for (qsizetype index = 0; index < field.size(); ++index) {
        const QByteArray digits = field.mid(index + 1, 3);
        if (field.at(index) != '\\' || digits.size() != 3 ||
            !std::all_of(digits.cbegin(), digits.cend(), isOctalDigit)) {
            text += field.at(index);
            continue;
        }
        text += char(digits.toInt(nullptr, 8));
        index += 3;
    }
    return text;
}

MountedVolume storageVolume(const QStorageInfo& storage, const QByteArray& mountPoint) {
    MountedVolume volume;
    volume.rootPath = storage.rootPath();
    volume.rootBytes = mountPoint;
    volume.fileSystemType = QString::fromLatin1(storage.fileSystemType());
    volume.label = storage.name();
    volume.bytesTotal = storage.bytesTotal();
    volume.ready = storage.isValid() && storage.isReady();
    // A FAT card mounted for another user is read-write yet closed to this one.
    volume.writable = !storage.isReadOnly() && QFileInfo(storage.rootPath()).isWritable();
    volume.systemRoot = storage.isRoot();
    volume.removable = deviceRemovable(storage.device());
    volume.volume = volumeOf(mountPoint.isEmpty() ? LocalPath(storage.rootPath())
                                                  : LocalPath::fromSystemBytes(mountPoint));
    return volume;
}

#ifdef Q_OS_LINUX
MountProbes::Probe probeFor(const MountEntry& entry) {
    return [entry] {
        const QString rootPath = QFile::decodeName(entry.mountPoint);
        QStorageInfo storage(rootPath);
        // A path the locale cannot spell back is not the mount QStorageInfo found.
        if (storage.rootPath() != rootPath)
            return QList<MountedVolume>{};
        MountedVolume volume = storageVolume(storage, entry.mountPoint);
        volume.fileSystemType = QString::fromLatin1(entry.fileSystemType);
        return QList<MountedVolume>{volume};
    };
}
#endif
} // namespace

QList<MountEntry> parseMountInfo(const QByteArray& mountInfo) {
    QList<MountEntry> entries;
    for (const QByteArray& line : mountInfo.split('\n')) {
        // ID PARENT MAJOR:MINOR ROOT MOUNT-POINT OPTIONS [TAGS...] - TYPE SOURCE SUPER-OPTIONS
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype separator = fields.indexOf("-");
        if (fields.size() < 5 || separator < 5 || separator + 2 >= fields.size())
            continue;
        entries << MountEntry{unescapedField(fields.at(4)),
                              unescapedField(fields.at(separator + 2)),
                              unescapedField(fields.at(separator + 1))};
    }
    return entries;
}

bool worthAsking(const MountEntry& entry) {
    return entry.device.startsWith("/dev/") ||
           isFatFileSystem(QString::fromLatin1(entry.fileSystemType));
}

StorageVolumeSource::StorageVolumeSource(std::chrono::milliseconds limit, const QString& mountTable)
    : m_probes(limit), m_mountTable(mountTable) {}

QList<MountedVolume> StorageVolumeSource::mountedVolumes() const {
    QList<MountProbes::Question> questions;
#ifdef Q_OS_LINUX
    // The kernel writes this file itself; reading it never waits for a mount.
    QFile table(m_mountTable);
    if (table.open(QIODevice::ReadOnly)) {
        for (const MountEntry& entry : parseMountInfo(table.readAll())) {
            if (worthAsking(entry))
                questions << MountProbes::Question{entry.mountPoint, probeFor(entry)};
        }
        return m_probes.ask(questions);
    }
#endif
    // Elsewhere the listing asks every mount itself, so it is one question as a whole.
    questions << MountProbes::Question{
        QByteArray(), [] {
            QList<MountedVolume> volumes;
            for (const QStorageInfo& storage : QStorageInfo::mountedVolumes())
                volumes << storageVolume(storage, QFile::encodeName(storage.rootPath()));
            return volumes;
        }};
    return m_probes.ask(questions);
}
