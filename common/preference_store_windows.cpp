// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/preference_store.h"
#include "common/registry_preference_store.h"

namespace {
const QString kEarlierKey =
    QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Vell Tarn.exe");
// Where Windows put what an earlier version wrote to its machine key without administrator
// rights: the user's own copy of the machine's keys, in the 32-bit view and the native one.
const QString kVirtualStore = QStringLiteral("Software\\Classes\\VirtualStore\\MACHINE\\");
} // namespace

std::unique_ptr<ProbedPreferenceStore> userPreferenceStore() {
    using Hive = RegistryKey::Hive;
    const QString earlierBelowSoftware = kEarlierKey.mid(QStringLiteral("Software\\").size());
    return std::make_unique<RegistryPreferenceStore>(
        RegistryKey{Hive::CurrentUser, QStringLiteral("Software\\velltarn\\velltarn-setup")},
        QList<RegistryKey>{
            {Hive::CurrentUser,
             kVirtualStore + QStringLiteral("SOFTWARE\\WOW6432Node\\") + earlierBelowSoftware},
            {Hive::CurrentUser,
             kVirtualStore + QStringLiteral("SOFTWARE\\") + earlierBelowSoftware},
            {Hive::LocalMachine, kEarlierKey},
        });
}
