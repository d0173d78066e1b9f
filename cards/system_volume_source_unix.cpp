// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/storage_volume_source.h"
#include "cards/system_cards.h"
#include "cards/udisks_library.h"
#include "cards/udisks_volume_source.h"

#include <mutex>

// Lists the mounted volumes from UDisks2 when its bus is there and its listing succeeds, else from
// the storage listing. Listing and watching both reach UDisks2 through udisks(), which looks for
// the bus once and keeps the outcome, null included, for the life of the object. A listing that
// fails is not remembered: the next one asks UDisks2 again.
struct SystemVolumeSource::Sources {
    StorageVolumeSource storage;

    // UDisks2 is looked for on the first listing, not before: a program that never lists a card
    // never loads its library.
    const UDisksVolumeSource* udisks() {
        // Listings may start on several threads; the others wait here until the first has set the
        // pointer.
        std::call_once(udisksAsked, [this] {
            if (const UDisksBus* bus = systemUDisksBus())
                udisksSource = std::make_unique<UDisksVolumeSource>(*bus);
        });
        return udisksSource.get();
    }

  private:
    std::once_flag udisksAsked;
    std::unique_ptr<UDisksVolumeSource> udisksSource;
};

SystemVolumeSource::SystemVolumeSource() : m_sources(std::make_unique<Sources>()) {}

SystemVolumeSource::~SystemVolumeSource() = default;

QList<MountedVolume> SystemVolumeSource::mountedVolumes() const {
#ifdef Q_OS_LINUX
    if (const UDisksVolumeSource* udisks = m_sources->udisks()) {
        // Only a missing value falls through to the storage listing; an empty list is a real
        // answer and is returned.
        if (std::optional<QList<MountedVolume>> volumes = udisks->listing())
            return *volumes;
    }
#endif
    return m_sources->storage.mountedVolumes();
}

bool SystemVolumeSource::watch(QObject* receiver, const std::function<void()>& changed) const {
#ifdef Q_OS_LINUX
    const UDisksVolumeSource* udisks = m_sources->udisks();
    // Without UDisks2 nothing here can signal a change, and false tells the caller so.
    return udisks && udisks->watch(receiver, changed);
#else
    Q_UNUSED(receiver);
    Q_UNUSED(changed);
    return false;
#endif
}
