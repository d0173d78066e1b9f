// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/udisks_card_ejector.h"

#include <QFile>
#include <QFileInfo>

namespace {
// How long the card list may take; Eject itself may take longer.
constexpr int kListingMilliseconds = 2000;

QByteArray withoutTrailingSlash(QByteArray path) {
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return path;
}

std::optional<UDisksFileSystem> cardAt(const UDisksBus& bus, const LocalPath& folder,
                                       QString* error) {
    const auto fileSystems = bus.fileSystems(kListingMilliseconds, error);
    if (!fileSystems)
        return std::nullopt;
    // The folder as given, or as reached through links and relative parts ("./card").
    const QByteArray given = withoutTrailingSlash(folder.bytes());
    const QByteArray reached = QFile::encodeName(QFileInfo(folder.text()).canonicalFilePath());
    for (const UDisksFileSystem& fileSystem : *fileSystems) {
        for (const QByteArray& mountPoint : fileSystem.mountPoints) {
            const QByteArray point = withoutTrailingSlash(mountPoint);
            if (point == given || point == reached)
                return fileSystem;
        }
    }
    if (error)
        *error = QStringLiteral("it is not the top folder of a mounted card");
    return std::nullopt;
}
} // namespace

UDisksCardEjector::UDisksCardEjector(const UDisksBus& bus) : m_bus(bus) {}

bool UDisksCardEjector::canEject(const LocalPath& folder) const {
    return cardAt(m_bus, folder, nullptr).has_value();
}

EjectResult UDisksCardEjector::eject(const LocalPath& folder) const {
    const QString shown = folder.shown();
    QString error;
    const std::optional<UDisksFileSystem> card = cardAt(m_bus, folder, &error);
    if (!card)
        return {false,
                QStringLiteral("The card at \"") + shown +
                    QStringLiteral("\" could not be ejected: ") + error + QLatin1Char('.'),
                error};
    error = m_bus.call(card->blockPath, QStringLiteral("org.freedesktop.UDisks2.Filesystem"),
                       QStringLiteral("Unmount"), kTimeoutMilliseconds);
    if (!error.isEmpty())
        return {false,
                QStringLiteral("The card at \"") + shown +
                    QStringLiteral("\" could not be ejected: ") + error +
                    QStringLiteral(". Close any window or program that uses it and try "
                                   "again; until then, do not remove it."),
                error};
    // Unmounted, the card is safe to pull. Powering the reader off as well tells the user so
    // by its light, but a reader that refuses changes nothing for the card.
    if (card->canPowerOff)
        m_bus.call(card->drivePath, QStringLiteral("org.freedesktop.UDisks2.Drive"),
                   QStringLiteral("PowerOff"), kTimeoutMilliseconds);
    const QString name = card->label.isEmpty() ? shown : card->label;
    return {true,
            QStringLiteral("The card \"") + name +
                QStringLiteral("\" was ejected and can be removed now."),
            QString()};
}
