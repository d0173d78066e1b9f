// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/udisks/udisks_objects.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QMap>
#include <QVariantMap>

namespace {
using InterfaceProperties = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, InterfaceProperties>;

const QString kBlockInterface = QStringLiteral("org.freedesktop.UDisks2.Block");
const QString kFileSystemInterface = QStringLiteral("org.freedesktop.UDisks2.Filesystem");
const QString kDriveInterface = QStringLiteral("org.freedesktop.UDisks2.Drive");

// Qt can unpack these nested maps only once their types are registered. The static makes that
// happen once, even when several threads list at the same time.
void registerTypes() {
    static const bool registered = [] {
        qDBusRegisterMetaType<InterfaceProperties>();
        qDBusRegisterMetaType<ManagedObjects>();
        return true;
    }();
    Q_UNUSED(registered);
}

// Every property whose value is an array of byte arrays ("aay") reaches Qt still marshalled.
QList<QByteArray> byteArrays(const QVariant& value) {
    if (value.canConvert<QDBusArgument>())
        return qdbus_cast<QList<QByteArray>>(value.value<QDBusArgument>());
    // A property that is absent ends up here as an invalid variant and gives an empty list.
    return value.value<QList<QByteArray>>();
}

QString objectPath(const QVariant& value) {
    const QString path = value.value<QDBusObjectPath>().path();
    // D-Bus has no empty object path, so "/" stands for no object; it becomes an empty string for
    // the callers to test.
    return path == QLatin1String("/") ? QString() : path;
}

// Joins two objects of the same reply: the block device at `path` and the drive it names.
UDisksFileSystem fileSystemOf(const QString& path, const InterfaceProperties& interfaces,
                              const ManagedObjects& objects) {
    const QVariantMap block = interfaces.value(kBlockInterface);
    UDisksFileSystem fileSystem;
    fileSystem.blockPath = path;
    fileSystem.drivePath = objectPath(block.value(QStringLiteral("Drive")));
    // A file system that is not mounted keeps an empty list here and is still reported.
    for (const QByteArray& point :
         byteArrays(interfaces.value(kFileSystemInterface).value(QStringLiteral("MountPoints"))))
        fileSystem.mountPoints << mountPointPath(point);
    fileSystem.type = block.value(QStringLiteral("IdType")).toString();
    fileSystem.label = block.value(QStringLiteral("IdLabel")).toString();
    fileSystem.bytesTotal = block.value(QStringLiteral("Size")).toLongLong();
    fileSystem.readOnly = block.value(QStringLiteral("ReadOnly")).toBool();
    // A block device without a drive keeps the default values of the drive's fields.
    if (!fileSystem.drivePath.isEmpty()) {
        // Looked up in the objects already fetched, so no second call is needed. A drive missing
        // from them gives an empty map, and its flags all read false.
        const QVariantMap drive =
            objects.value(QDBusObjectPath(fileSystem.drivePath)).value(kDriveInterface);
        // Either flag is enough: a reader may stay in place while only its card comes out.
        fileSystem.removable = drive.value(QStringLiteral("Removable")).toBool() ||
                               drive.value(QStringLiteral("MediaRemovable")).toBool();
        fileSystem.canPowerOff = drive.value(QStringLiteral("CanPowerOff")).toBool();
    }
    return fileSystem;
}
} // namespace

QByteArray mountPointPath(QByteArray bytes) {
    // UDisks2 ends each path with a zero byte, which QByteArray would count as part of it:
    // "/media/E\0" has to become "/media/E" to equal the same path from elsewhere.
    while (bytes.endsWith('\0'))
        bytes.chop(1);
    return bytes;
}

std::optional<QList<UDisksFileSystem>> udisksFileSystems(const QDBusConnection& bus,
                                                         int timeoutMilliseconds, QString* error) {
    // Both failures return no value, unlike an empty list, which means UDisks2 answered and has no
    // file systems. `error` may be null.
    if (!bus.isConnected()) {
        if (error)
            *error = QStringLiteral("the system bus cannot be reached");
        return std::nullopt;
    }
    // Must come before the reply is cast to ManagedObjects below.
    registerTypes();
    const QDBusMessage call = QDBusMessage::createMethodCall(
        kUDisksService, QStringLiteral("/org/freedesktop/UDisks2"),
        QStringLiteral("org.freedesktop.DBus.ObjectManager"), QStringLiteral("GetManagedObjects"));
    // One call fetches every object with its properties, so blocks and drives come from the same
    // answer and the timeout covers the whole listing.
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMilliseconds);
    // A timeout arrives as an error message too, so it also ends here.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        if (error)
            *error = reply.errorMessage().isEmpty() ? QStringLiteral("UDisks2 did not answer")
                                                    : reply.errorMessage();
        return std::nullopt;
    }
    const ManagedObjects objects =
        qdbus_cast<ManagedObjects>(reply.arguments().constFirst().value<QDBusArgument>());
    QList<UDisksFileSystem> fileSystems;
    // The map is sorted by key, so the result is ordered by object path.
    for (auto object = objects.cbegin(); object != objects.cend(); ++object) {
        // Both interfaces are required: a disk that only holds partitions is a block device
        // without a file system of its own.
        if (object.value().contains(kBlockInterface) &&
            object.value().contains(kFileSystemInterface))
            fileSystems << fileSystemOf(object.key().path(), object.value(), objects);
    }
    return fileSystems;
}
