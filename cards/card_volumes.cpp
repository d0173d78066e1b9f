// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_volumes.h"

#include "common/language_locale.h"
#include "common/languages.h"
#include "common/text_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

std::optional<CardVolume> cardWithTopFolder(const QList<CardVolume>& cards,
                                            const LocalPath& folder) {
    const QString cleaned = QDir::cleanPath(QDir::fromNativeSeparators(folder.text()));
    for (const CardVolume& card : cards) {
        const QByteArray bytes =
            card.rootBytes.isEmpty() ? QFile::encodeName(card.rootPath) : card.rootBytes;
        if (bytes == folder.bytes() || QDir::cleanPath(card.rootPath) == cleaned)
            return card;
    }
    // Only now ask the file system: the folder may be a link to a card's top folder.
    const QString reached = QFileInfo(folder.text()).canonicalFilePath();
    for (const CardVolume& card : cards) {
        if (!reached.isEmpty() && card.rootPath == reached)
            return card;
    }
    return std::nullopt;
}

// The file systems the cameras read. Linux names them "vfat", "msdos" or "exfat", Windows
// "FAT", "FAT32" or "exFAT", macOS "msdos" or "exfat". Where the kernel has no FAT driver, a
// FUSE driver mounts the card and the type is "fuse." and the driver's name ("fuse.fusefat",
// "fuse.exfat").
bool isFatFileSystem(const QString& type) {
    static const QStringList fatTypes{QStringLiteral("vfat"),  QStringLiteral("fat"),
                                      QStringLiteral("fat16"), QStringLiteral("fat32"),
                                      QStringLiteral("exfat"), QStringLiteral("msdos")};
    static const QString fusePrefix = QStringLiteral("fuse.");
    if (type.startsWith(fusePrefix)) {
        const QString driver = type.mid(fusePrefix.size());
        return driver == QLatin1String("fusefat") || fatTypes.contains(driver);
    }
    return fatTypes.contains(type, Qt::CaseInsensitive);
}

namespace {

// Every UEFI computer has a FAT partition of its own mounted here; writing a camera file onto it
// would help nobody.
bool isSystemBootFolder(const QString& rootPath) {
    for (const QString& folder : {QStringLiteral("/boot"), QStringLiteral("/efi")}) {
        if (rootPath == folder || rootPath.startsWith(folder + QLatin1Char('/')))
            return true;
    }
    return false;
}

// Pseudo file systems (proc, tmpfs, overlays, network shares) are neither FAT nor on a removable
// block device, so they never pass; the system's own root never does either, even when the
// system runs from a USB stick.
bool mayBeCard(const MountedVolume& volume) {
    return volume.ready && volume.writable && !volume.systemRoot &&
           !isSystemBootFolder(volume.rootPath) &&
           (volume.removable || isFatFileSystem(volume.fileSystemType));
}

// A size that would round up to 1000 of its unit ("1000.0 MB") is shown in the next unit
// ("1.0 GB"), as file managers do.
qint64 roundedForDisplay(qint64 bytes) {
    qint64 unit = 1;
    while (bytes / unit >= 1000)
        unit *= 1000;
    if (unit > 1 && qRound64(double(bytes) / double(unit) * 10.0) >= 10000)
        return unit * 1000;
    return bytes;
}

} // namespace

QString cardDisplayName(const CardVolume& card, int language) {
    const QString label = card.label.trimmed();
    if (card.bytesTotal <= 0)
        return label.isEmpty() ? QDir::toNativeSeparators(card.rootPath) : label;
    const QString size = languageLocale(language).formattedDataSize(
        roundedForDisplay(card.bytesTotal), 1, QLocale::DataSizeSIFormat);
    if (label.isEmpty())
        return localText(QStringLiteral("cards.volume"), language).arg(size);
    return QStringLiteral("%1 (%2)").arg(label, size);
}

QList<CardVolume> cardVolumes(const QList<MountedVolume>& mounted) {
    QList<CardVolume> cards;
    for (const MountedVolume& volume : mounted) {
        if (mayBeCard(volume))
            cards.append(CardVolume{volume.rootPath, volume.label, volume.bytesTotal,
                                    volume.rootBytes, volume.volume});
    }
    std::stable_sort(cards.begin(), cards.end(),
                     [](const CardVolume& one, const CardVolume& other) {
                         return one.rootPath < other.rootPath;
                     });
    return cards;
}

bool VolumeSource::watch(QObject*, const std::function<void()>&) const {
    return false;
}

LocalPath cardFolder(const CardVolume& card) {
    return card.rootBytes.isEmpty() ? LocalPath(QDir::toNativeSeparators(card.rootPath))
                                    : LocalPath::fromSystemBytes(card.rootBytes);
}

QList<CardVolume> presentCards(const VolumeSource& source) {
    return cardVolumes(source.mountedVolumes());
}

#ifdef Q_OS_LINUX
bool deviceRemovable(const QByteArray& device) {
    if (!device.startsWith("/dev/"))
        return false;
    // /dev/disk/by-label/... and /dev/mapper/... are links to the kernel's own device name.
    const QString path = QFile::decodeName(device);
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString name = QFileInfo(canonical.isEmpty() ? path : canonical).fileName();
    return blockDeviceRemovable(name, QStringLiteral("/sys/class/block"));
}
#else
bool deviceRemovable(const QByteArray&) {
    return false;
}
#endif

bool blockDeviceRemovable(const QString& deviceName, const QString& blockClass) {
    if (deviceName.isEmpty() || deviceName.contains(QLatin1Char('/')))
        return false;
    const QString devicePath = QFileInfo(QDir(blockClass).filePath(deviceName)).canonicalFilePath();
    if (devicePath.isEmpty())
        return false;
    QDir device(devicePath);
    if (QFileInfo::exists(device.filePath(QStringLiteral("partition"))) && !device.cdUp())
        return false;
    QFile flag(device.filePath(QStringLiteral("removable")));
    return flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1";
}
