// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/profile_file.h"

#include "common/file_access.h"

#include <QRandomGenerator>

namespace {
// A profile lives among the user's own files, so its temporary file takes a fresh name that no
// file there has: creating it exclusively fails on any existing name, and another is drawn.
constexpr int kTemporaryNameAttempts = 16;

LocalPath freshTemporaryBeside(const LocalPath& path) {
    const quint64 draw = QRandomGenerator::system()->generate64();
    return LocalPath::fromSystemBytes(path.bytes() + '.' + QByteArray::number(draw, 16) + ".tmp");
}
} // namespace

std::optional<Message> saveProfileFile(const LocalPath& path, const QByteArray& json,
                                       bool ownerOnly) {
    // The temporary file sits beside the profile, so the last step is a rename on one disk.
    std::optional<ReplaceFailure> failure;
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        failure = writeAndReplace(freshTemporaryBeside(path), path, json,
                                  ownerOnly ? FileReaders::OwnerOnly : FileReaders::AsUsual);
        if (!failure || !isNameTaken(failure->error))
            break;
    }
    if (!failure)
        return std::nullopt;
    const Message reason = describeSystemError(failure->error, Storage::ComputerDisk);
    const bool unconfirmed = failure->kind == ReplaceFailure::Kind::Unconfirmed;
    return Message(unconfirmed ? "files.disk_unconfirmed" : "files.write_failed", path.shown(),
                   reason);
}
