// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/local_path.h"
#include "common/message.h"

#include <QByteArray>
#include <functional>
#include <optional>
#include <variant>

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

// What a folder is for a write. Unreachable: the system could not tell, for a reason of its own
// (a card that reports an input/output error), which is not the same as a folder not there.
enum class FolderState { Missing, NotAFolder, ReadOnly, Writable, Unreachable };
struct FolderStatus {
    FolderState state = FolderState::Missing;
    SystemError error; // why it is Unreachable
};
FolderStatus folderState(const LocalPath& folder);

bool entryExists(const LocalPath& path);

// Whether `error` says that a name to be created is taken already.
bool isNameTaken(SystemError error);

// Whether `error` says that the system refused the caller a change it asked for (no rights to
// the folder or file), rather than that something went wrong.
bool isRefusal(SystemError error);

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

// The part of reading a small file that every platform shares, once its file is open and known
// to be a regular file of `statedSize` bytes: `readSome` reads at most `count` bytes into `data`
// and gives how many (0 at the end of the file) or the system's error. A file that grew since its
// size was asked is refused all the same, since one byte past the limit is read to tell.
using ReadSome = std::function<std::variant<qint64, SystemError>(char* data, qint64 count)>;
SmallFile readWithinLimit(qint64 statedSize, qint64 limit, const ReadSome& readSome);

// Which file system a folder is on while it is mounted: the device number on Unix, the volume
// serial number on Windows. A card unmounted after it was listed leaves its mount point on the
// computer's own disk, whose number differs.
using VolumeId = quint64;
std::optional<VolumeId> volumeOf(const LocalPath& folder);

// Whether `name` is a temporary file that a write of `fileName` makes: "menu.dat." with sixteen
// hexadecimal digits and ".tmp", or the fixed "menu.dat.tmp" of earlier versions.
bool isTemporaryOf(const QString& name, const QString& fileName);

// A folder held open for one write. Every step goes through the folder opened once here, so
// that a card unmounted half way cannot redirect the rest of the write onto the disk below its
// mount point.
class WriteFolder {
  public:
    explicit WriteFolder(const LocalPath& folder);
    ~WriteFolder();
    WriteFolder(const WriteFolder&) = delete;
    WriteFolder& operator=(const WriteFolder&) = delete;

    // Why the folder could not be opened, or nothing.
    std::optional<SystemError> openError() const { return m_openError; }
    // The file system the opened folder is on.
    std::optional<VolumeId> volume() const;
    // Whether the opened folder is where removable media are mounted (/media, /run/media, /mnt,
    // /Volumes) with nothing mounted there: the empty mount point of a card that is gone.
    bool isEmptyMountPoint() const;

    // Takes the folder's write lock, which every card write holds from before its temporary file
    // is created until the file has been read back, so that two writers on one card never mix
    // their steps. Waits up to `waitMilliseconds` for another writer to finish. The lock goes
    // with this object, and with the process if it dies.
    enum class Lock { Held, Busy, Failed };
    Lock lock(int waitMilliseconds, SystemError& error);
    // Removes the temporary files that writers of `fileName` left when they died. Called under
    // the lock only, so never the temporary of a writer still at work.
    void removeLeftovers(const QString& fileName) const;

    // Writes `bytes` to a temporary file of this write's own beside `target`, a file in this
    // folder (a fresh name, created exclusively), forces them onto the device and renames the
    // file over `target` in one step. Unless the failure is Unconfirmed, the temporary is removed
    // again and the old file is left as it was.
    std::optional<ReplaceFailure> replace(const LocalPath& target, const QByteArray& bytes,
                                          FileReaders readers = FileReaders::AsUsual) const;
    // Reads `fileName` back from the device, past the computer's cache where the system allows,
    // so that what is compared is what the card returns.
    SmallFile readBack(const QString& fileName, qint64 limit) const;

  private:
    // One attempt of replace() through the temporary file `temporary`, which must not exist.
    std::optional<ReplaceFailure> replaceThrough(const LocalPath& temporary,
                                                 const LocalPath& target, const QByteArray& bytes,
                                                 FileReaders readers) const;

    LocalPath m_folder;
    std::optional<SystemError> m_openError;
#ifdef Q_OS_WIN
    void* m_handle = nullptr; // the folder
    void* m_lock = nullptr;   // the lock file while the lock is held
#else
    int m_descriptor = -1;
#endif
};

// Replaces `target` with `bytes` as WriteFolder does, for a file on the computer's own disk (a
// profile), which no other writer shares.
std::optional<ReplaceFailure> replaceFile(const LocalPath& target, const QByteArray& bytes,
                                          FileReaders readers = FileReaders::AsUsual);
