// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/udisks_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <memory>

const UDisksBus* systemUDisksBus() {
    // Where CMake installs it, relative to the programs; the build tree has the same layout.
    static const std::unique_ptr<const UDisksBus> bus = []() -> std::unique_ptr<const UDisksBus> {
        QLibrary library(QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral(VELLTARN_UDISKS_LIBRARY)));
        const auto factory = reinterpret_cast<UDisksBusFactory>(library.resolve(kUDisksBusFactory));
        if (!factory)
            return nullptr;
        return std::unique_ptr<const UDisksBus>(factory());
    }();
    return bus.get();
}
