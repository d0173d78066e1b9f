// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/udisks_volume_source.h"

#include "cards/udisks_objects.h"
#include "common/file_access.h"

#include <QDBusConnectionInterface>
#include <QFile>
#include <QFileInfo>
#include <QObject>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
const QString kObjectPath = QStringLiteral("/org/freedesktop/UDisks2");

// Passes the bus's signals on; lives as long as the window that listens.
class SignalRelay : public QObject {
    Q_OBJECT
  public:
    SignalRelay(QObject* receiver, const std::function<void()>& changed)
        : QObject(receiver), m_changed(changed) {}

  public Q_SLOTS:
    void relay() { m_changed(); }

  private:
    std::function<void()> m_changed;
};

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

UDisksVolumeSource::UDisksVolumeSource(const QDBusConnection& bus, std::chrono::milliseconds limit)
    : m_bus(bus), m_probes(limit) {}

std::optional<QList<MountedVolume>> UDisksVolumeSource::listing() const {
    const auto fileSystems = udisksFileSystems(m_bus, kTimeoutMilliseconds, nullptr);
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

bool UDisksVolumeSource::available() const {
    if (!m_bus.isConnected())
        return false;
    const QDBusConnectionInterface* bus = m_bus.interface();
    return bus->isServiceRegistered(kUDisksService).value() ||
           bus->activatableServiceNames().value().contains(kUDisksService);
}

QList<MountedVolume> UDisksVolumeSource::mountedVolumes() const {
    return listing().value_or(QList<MountedVolume>{});
}

bool UDisksVolumeSource::watch(QObject* receiver, const std::function<void()>& changed) const {
    if (!available())
        return false;
    auto* relay = new SignalRelay(receiver, changed);
    QDBusConnection bus = m_bus;
    const QString manager = QStringLiteral("org.freedesktop.DBus.ObjectManager");
    // Drives and file systems come and go as objects; a mount or a lock switch changes a
    // property. Any path: the properties belong to the objects under the manager.
    return bus.connect(kUDisksService, kObjectPath, manager, QStringLiteral("InterfacesAdded"),
                       relay, SLOT(relay())) &&
           bus.connect(kUDisksService, kObjectPath, manager, QStringLiteral("InterfacesRemoved"),
                       relay, SLOT(relay())) &&
           bus.connect(kUDisksService, QString(), QStringLiteral("org.freedesktop.DBus.Properties"),
                       QStringLiteral("PropertiesChanged"), relay, SLOT(relay()));
}

#include "udisks_volume_source.moc"
