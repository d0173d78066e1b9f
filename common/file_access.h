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

// What the user is told for `error`: plain words for the errors a card gives (full,
// write-protected, removed), the system's own text for the rest.
Message describeSystemError(SystemError error);

enum class FolderState { Missing, NotAFolder, ReadOnly, Writable };
FolderState folderState(const LocalPath& folder);

bool entryExists(const LocalPath& path);

// Removes a file; one that is not there counts as removed.
std::optional<SystemError> removeFile(const LocalPath& path);

// Who may read a file written: whom the system and the old file's permissions allow, or only
// its owner, for a file that holds passwords (Unix; on Windows the folder's rights decide).
enum class FileReaders { AsUsual, OwnerOnly };

// Writes `bytes` to `temporary` (which must not exist), forces them onto the device and then
// renames the file over `target` in one step. On any failure `temporary` is removed again and
// `target` is left as it was.
std::optional<SystemError> writeAndReplace(const LocalPath& temporary, const LocalPath& target,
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
