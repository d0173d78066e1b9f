// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/udisks/dbus_udisks_bus.h"

#include "cards/udisks/udisks_objects.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QObject>
#include <QVariantMap>

namespace {
// Puts questions to UDisks2 over one D-Bus connection: whether the service is there, which file
// systems it has, when they change, and calls to methods of its objects. The listing is left to
// udisksFileSystems(), while watching funnels three signals through a relay object into one
// callback. Listings and method calls block their thread until the reply or the timeout.
const QString kObjectPath = QStringLiteral("/org/freedesktop/UDisks2");

// Passes the bus's signals on; lives as long as the window that listens.
class SignalRelay : public QObject {
    Q_OBJECT
  public:
    // Being the receiver's child, the relay is deleted with it, and Qt then drops its signal
    // connections, so the callback is not run for a receiver that is gone.
    SignalRelay(QObject* receiver, const std::function<void()>& changed)
        : QObject(receiver), m_changed(changed) {}

  public Q_SLOTS:
    // Takes no arguments, which lets one slot serve signals with different signatures; Qt drops
    // what a slot does not accept.
    void relay() { m_changed(); }

  private:
    std::function<void()> m_changed;
};
} // namespace

DBusUDisksBus::DBusUDisksBus(const QDBusConnection& bus) : m_bus(bus) {}

bool DBusUDisksBus::available() const {
    if (!m_bus.isConnected())
        return false;
    const QDBusConnectionInterface* bus = m_bus.interface();
    // A service that is not running still counts when the bus can start it, as the first call to
    // it does that.
    return bus->isServiceRegistered(kUDisksService).value() ||
           bus->activatableServiceNames().value().contains(kUDisksService);
}

std::optional<QList<UDisksFileSystem>> DBusUDisksBus::fileSystems(int timeoutMilliseconds,
                                                                  QString* error) const {
    return udisksFileSystems(m_bus, timeoutMilliseconds, error);
}

bool DBusUDisksBus::watch(QObject* receiver, const std::function<void()>& changed) const {
    if (!available())
        return false;
    auto* relay = new SignalRelay(receiver, changed);
    // connect() is not const, so it is made on a copy, which refers to the same underlying
    // connection.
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

QString DBusUDisksBus::call(const QString& path, const QString& interface, const QString& method,
                            int timeoutMilliseconds) const {
    QDBusMessage call = QDBusMessage::createMethodCall(kUDisksService, path, interface, method);
    // UDisks2 methods take a dictionary of options last. It is the only argument sent, so a method
    // that needs others cannot be called through here.
    call << QVariantMap();
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, timeoutMilliseconds);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return QString();
    // An empty result means success, so an error without a message is reported by its name
    // instead.
    return reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
}

extern "C" Q_DECL_EXPORT UDisksBus* velltarnSystemUDisksBus() {
    // The caller owns the new object. C linkage keeps the exported name unmangled, so it can be
    // looked up as spelled here.
    return new DBusUDisksBus(QDBusConnection::systemBus());
}

#include "dbus_udisks_bus.moc"
