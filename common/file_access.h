// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/local_path.h"
#include "common/message.h"

#include <QByteArray>
#include <optional>

// The few file-system steps that writing and reading card files need, each checked, on the
// path's own bytes (see LocalPath). Kept small so that the Unix and Windows ways stay side by
// side in one file.

// An error the operating system reported: errno on Unix, GetLastError() on Windows.
struct SystemError {
    int code = 0;
};

// Where a file lives, for the words that describe an error: a card can be full, locked or pulled
// out; a file in the home folder is on the computer's own disk, which has no lock switch.
enum class Storage { Card, ComputerDisk };

// What the user is told for `error`: plain words for the errors a card (or the computer's disk)
// gives, the system's own text for the rest.
Message describeSystemError(SystemError error, Storage storage = Storage::Card);

enum class FolderState { Missing, NotAFolder, ReadOnly, Writable };
FolderState folderState(const LocalPath& folder);

bool entryExists(const LocalPath& path);

// Whether `error` says that a name to be created is taken already.
bool isNameTaken(SystemError error);

// Removes a file; one that is not there counts as removed.
std::optional<SystemError> removeFile(const LocalPath& path);

// Who may read a file written: whom the system and the old file's permissions allow, or only
// its owner, for a file that holds passwords (Unix; on Windows the folder's rights decide).
enum class FileReaders { AsUsual, OwnerOnly };

// Why a replacement did not end in a file the device confirmed.
struct ReplaceFailure {
    enum class Kind {
        // The old file is as it was and no temporary file is left.
        Failed,
        // The folder is no longer the one the write began in (the card was unmounted or pulled
        // and the path now leads elsewhere); nothing was renamed and the temporary is gone.
        FolderChanged,
        // The new file replaced the old one, but the device did not confirm the folder entry.
        Unconfirmed,
    };
    Kind kind = Kind::Failed;
    SystemError error;
};

// Writes `bytes` to `temporary` (which must not exist; an existing one fails with EEXIST and is
// left alone), forces them onto the device and then renames the file over `target` in one step.
// Both names are in the same folder. Unless the failure is Unconfirmed, `temporary` is removed
// again and `target` is left as it was.
std::optional<ReplaceFailure> writeAndReplace(const LocalPath& temporary, const LocalPath& target,
                                              const QByteArray& bytes,
                                              FileReaders readers = FileReaders::AsUsual);

// Reads a regular file of at most `limit` bytes. Anything else (a folder, a device, a pipe) is
// not opened for reading at all, so neither /dev/zero nor a FIFO can stall or flood the caller.
struct SmallFile {
    enum class Status { Read, Missing, NotAFile, TooLarge, Unreadable };
    Status status = Status::Missing;
    QByteArray bytes;
    qint64 size = 0; // of a file too large
    SystemError error;
};
SmallFile readSmallFile(const LocalPath& path, qint64 limit);
