// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/file_access.h"

#include <QFileInfo>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
Message systemText(SystemError error) {
    return Message("files.system_error", qt_error_string(error.code));
}
} // namespace

#ifdef Q_OS_WIN

Message describeSystemError(SystemError error, Storage storage) {
    const bool card = storage == Storage::Card;
    switch (error.code) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return Message(card ? "files.card_full" : "files.disk_full");
    case ERROR_WRITE_PROTECT:
        return Message(card ? "files.card_locked" : "files.disk_locked");
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_PATH_NOT_FOUND:
        return Message(card ? "files.card_not_there" : "files.folder_not_there");
    default:
        return systemText(error);
    }
}

FolderState folderState(const LocalPath& folder) {
    const QFileInfo info(folder.text());
    if (!info.exists())
        return FolderState::Missing;
    if (!info.isDir())
        return FolderState::NotAFolder;
    return info.isWritable() ? FolderState::Writable : FolderState::ReadOnly;
}

bool entryExists(const LocalPath& path) {
    return QFileInfo::exists(path.text());
}

bool isNameTaken(SystemError error) {
    return error.code == ERROR_FILE_EXISTS || error.code == ERROR_ALREADY_EXISTS;
}

std::optional<SystemError> removeFile(const LocalPath& path) {
    if (DeleteFileW(reinterpret_cast<LPCWSTR>(path.text().utf16())))
        return std::nullopt;
    const DWORD code = GetLastError();
    if (code == ERROR_FILE_NOT_FOUND)
        return std::nullopt;
    return SystemError{static_cast<int>(code)};
}

std::optional<ReplaceFailure> writeAndReplace(const LocalPath& temporary, const LocalPath& target,
                                              const QByteArray& bytes, FileReaders) {
    const auto temporaryName = reinterpret_cast<LPCWSTR>(temporary.text().utf16());
    const auto targetName = reinterpret_cast<LPCWSTR>(target.text().utf16());
    const HANDLE file = CreateFileW(temporaryName, GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return ReplaceFailure{ReplaceFailure::Kind::Failed,
                              SystemError{static_cast<int>(GetLastError())}};
    DWORD written = 0;
    bool complete =
        WriteFile(file, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
        written == static_cast<DWORD>(bytes.size()) && FlushFileBuffers(file);
    // A short write without an error code is a full card.
    DWORD code = complete ? 0 : (GetLastError() ? GetLastError() : ERROR_DISK_FULL);
    if (!CloseHandle(file) && complete) {
        complete = false;
        code = GetLastError();
    }
    if (complete && !MoveFileExW(temporaryName, targetName,
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        complete = false;
        code = GetLastError();
    }
    if (complete)
        return std::nullopt;
    DeleteFileW(temporaryName);
    return ReplaceFailure{ReplaceFailure::Kind::Failed, SystemError{static_cast<int>(code)}};
}

SmallFile readSmallFile(const LocalPath& path, qint64 limit) {
    SmallFile result;
    const QFileInfo info(path.text());
    if (!info.exists())
        return result;
    if (!info.isFile()) {
        result.status = SmallFile::Status::NotAFile;
        return result;
    }
    const HANDLE file =
        CreateFileW(reinterpret_cast<LPCWSTR>(path.text().utf16()), GENERIC_READ,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        result.status = SmallFile::Status::Unreadable;
        result.error = SystemError{static_cast<int>(GetLastError())};
        return result;
    }
    LARGE_INTEGER size{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size)) {
        CloseHandle(file);
        result.status = SmallFile::Status::NotAFile;
        return result;
    }
    if (size.QuadPart > limit) {
        CloseHandle(file);
        result.status = SmallFile::Status::TooLarge;
        result.size = size.QuadPart;
        return result;
    }
    result.bytes.resize(static_cast<qsizetype>(size.QuadPart));
    DWORD read = 0;
    const bool ok =
        ReadFile(file, result.bytes.data(), static_cast<DWORD>(size.QuadPart), &read, nullptr);
    const DWORD code = GetLastError();
    CloseHandle(file);
    if (!ok) {
        result.status = SmallFile::Status::Unreadable;
        result.error = SystemError{static_cast<int>(code)};
        result.bytes.clear();
        return result;
    }
    result.bytes.resize(static_cast<qsizetype>(read));
    result.status = SmallFile::Status::Read;
    return result;
}

#else

namespace {
// Closes a descriptor on every way out of a scope.
class Descriptor {
  public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    ~Descriptor() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_descriptor; }
    bool isOpen() const { return m_descriptor >= 0; }
    // Closes now, reporting the error a late write may only show here.
    std::optional<SystemError> close() {
        const int descriptor = m_descriptor;
        m_descriptor = -1;
        if (::close(descriptor) != 0 && errno != EINTR)
            return SystemError{errno};
        return std::nullopt;
    }

  private:
    int m_descriptor;
};

std::optional<SystemError> writeAll(int descriptor, const QByteArray& bytes) {
    const char* next = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return SystemError{errno};
        // A write that takes nothing and reports nothing: the device has no room left.
        if (written == 0)
            return SystemError{ENOSPC};
        next += written;
        left -= written;
    }
    return std::nullopt;
}

// Forces the data onto the card, so that "written" means the card holds it. macOS needs its
// own call for that; fsync there only reaches the drive's cache.
std::optional<SystemError> syncToDevice(int descriptor) {
#ifdef Q_OS_MACOS
    if (::fcntl(descriptor, F_FULLFSYNC) == 0)
        return std::nullopt;
#endif
    if (::fsync(descriptor) == 0)
        return std::nullopt;
    return SystemError{errno};
}

// The folder part and the name part of a path, as the system takes them.
QByteArray folderPart(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray namePart(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

// Whether `path` still leads to the folder that was opened as `opened`. An unmounted card leaves
// its empty mount point behind, on the computer's own disk: the path then names another device.
bool leadsTo(const QByteArray& path, const struct stat& opened) {
    struct stat now {};
    return ::stat(path.constData(), &now) == 0 && S_ISDIR(now.st_mode) &&
           now.st_dev == opened.st_dev && now.st_ino == opened.st_ino;
}

ReplaceFailure failed(int code) {
    return {ReplaceFailure::Kind::Failed, SystemError{code}};
}
} // namespace

Message describeSystemError(SystemError error, Storage storage) {
    const bool card = storage == Storage::Card;
    switch (error.code) {
    case ENOSPC:
        return Message(card ? "files.card_full" : "files.disk_full");
    case EDQUOT:
        return Message("files.quota");
    case EROFS:
        return Message(card ? "files.card_locked" : "files.read_only");
    case EIO:
    case ENODEV:
    case ENXIO:
        return Message(card ? "files.card_error" : "files.disk_error");
    case EFBIG:
        return Message("files.too_big");
    case ENOENT:
        return Message(card ? "files.card_folder_gone" : "files.folder_gone");
    default:
        return systemText(error);
    }
}

FolderState folderState(const LocalPath& folder) {
    struct stat status {};
    if (::stat(folder.bytes().constData(), &status) != 0)
        return FolderState::Missing;
    if (!S_ISDIR(status.st_mode))
        return FolderState::NotAFolder;
    return ::access(folder.bytes().constData(), W_OK | X_OK) == 0 ? FolderState::Writable
                                                                  : FolderState::ReadOnly;
}

bool entryExists(const LocalPath& path) {
    struct stat status {};
    return ::lstat(path.bytes().constData(), &status) == 0;
}

bool isNameTaken(SystemError error) {
    return error.code == EEXIST;
}

std::optional<SystemError> removeFile(const LocalPath& path) {
    if (::unlink(path.bytes().constData()) == 0 || errno == ENOENT)
        return std::nullopt;
    return SystemError{errno};
}

std::optional<ReplaceFailure> writeAndReplace(const LocalPath& temporary, const LocalPath& target,
                                              const QByteArray& bytes, FileReaders readers) {
    // Every step goes through the folder opened once here, so that a card unmounted half way
    // cannot redirect the rest of the write onto the disk below its mount point.
    const QByteArray folderPath = folderPart(target.bytes());
    const Descriptor folder(::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen())
        return failed(errno);
    struct stat opened {};
    if (::fstat(folder.get(), &opened) != 0)
        return failed(errno);
    const QByteArray temporaryName = namePart(temporary.bytes());
    const QByteArray targetName = namePart(target.bytes());

    const bool ownerOnly = readers == FileReaders::OwnerOnly;
    // O_EXCL: the caller cleared the name; anything there now (a link planted in the folder)
    // is not written through. A private file is private from its creation on, not from a later
    // chmod.
    Descriptor file(::openat(folder.get(), temporaryName.constData(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                             ownerOnly ? 0600 : 0666));
    if (!file.isOpen())
        return failed(errno);
    // The new file keeps the permissions the old one had, within the owner's when private.
    struct stat old {};
    if (::fstatat(folder.get(), targetName.constData(), &old, 0) == 0)
        ::fchmod(file.get(), old.st_mode & (ownerOnly ? 0600 : 07777));
    std::optional<ReplaceFailure> failure;
    if (auto error = writeAll(file.get(), bytes))
        failure = ReplaceFailure{ReplaceFailure::Kind::Failed, *error};
    if (!failure) {
        if (auto error = syncToDevice(file.get()))
            failure = ReplaceFailure{ReplaceFailure::Kind::Failed, *error};
    }
    const std::optional<SystemError> closing = file.close();
    if (!failure && closing)
        failure = ReplaceFailure{ReplaceFailure::Kind::Failed, *closing};
    if (!failure && !leadsTo(folderPath, opened))
        failure = ReplaceFailure{ReplaceFailure::Kind::FolderChanged, SystemError{ENODEV}};
    if (!failure && ::renameat(folder.get(), temporaryName.constData(), folder.get(),
                               targetName.constData()) != 0)
        failure = failed(errno);
    if (failure) {
        ::unlinkat(folder.get(), temporaryName.constData(), 0);
        return failure;
    }
    // Makes the rename itself lasting. File systems that cannot sync a folder say so with
    // EINVAL; any other error means the card may not hold the new entry.
    if (::fsync(folder.get()) != 0 && errno != EINVAL)
        return ReplaceFailure{ReplaceFailure::Kind::Unconfirmed, SystemError{errno}};
    return std::nullopt;
}

SmallFile readSmallFile(const LocalPath& path, qint64 limit) {
    SmallFile result;
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below anyway.
    const Descriptor file(::open(path.bytes().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.isOpen()) {
        if (errno == ENOENT || errno == ENOTDIR)
            return result;
        result.status = SmallFile::Status::Unreadable;
        result.error = SystemError{errno};
        return result;
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        result.status = SmallFile::Status::Unreadable;
        result.error = SystemError{errno};
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.status = SmallFile::Status::NotAFile;
        return result;
    }
    if (status.st_size > limit) {
        result.status = SmallFile::Status::TooLarge;
        result.size = status.st_size;
        return result;
    }
    // One byte more than allowed tells a file that grew after the size was taken.
    QByteArray bytes(static_cast<qsizetype>(limit + 1), Qt::Uninitialized);
    qint64 total = 0;
    while (total < bytes.size()) {
        const ssize_t got =
            ::read(file.get(), bytes.data() + total, static_cast<size_t>(bytes.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.status = SmallFile::Status::Unreadable;
            result.error = SystemError{errno};
            return result;
        }
        if (got == 0)
            break;
        total += got;
    }
    if (total > limit) {
        result.status = SmallFile::Status::TooLarge;
        result.size = total;
        return result;
    }
    bytes.truncate(static_cast<qsizetype>(total));
    result.bytes = bytes;
    result.status = SmallFile::Status::Read;
    return result;
}

#endif
