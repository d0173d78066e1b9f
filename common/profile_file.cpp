// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/profile_file.h"

#include "common/file_access.h"

std::optional<Message> saveProfileFile(const LocalPath& path, const QByteArray& json,
                                       bool ownerOnly) {
    // A profile lives among the user's own files: its temporary file takes a fresh name that no
    // file there has, beside it, so the last step is a rename on one disk.
    const std::optional<ReplaceFailure> failure =
        replaceFile(path, json, ownerOnly ? FileReaders::OwnerOnly : FileReaders::AsUsual);
    if (!failure)
        return std::nullopt;
    const Message reason = describeSystemError(failure->error, Storage::ComputerDisk);
    const bool unconfirmed = failure->kind == ReplaceFailure::Kind::Unconfirmed;
    return Message(unconfirmed ? "files.disk_unconfirmed" : "files.write_failed", path.shown(),
                   reason);
}
