// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/file_access.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
Message systemText(SystemError error) {
    return Message("files.system_error", qt_error_string(error.code));
}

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

// Drops what the computer keeps of a file in memory, so that the next read asks the card.
// Only pages already on the device can go, which is why this follows the sync. Systems without
// the call read from their cache, as they would anyway.
void forgetCachedPages(int descriptor) {
#ifdef POSIX_FADV_DONTNEED
    ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED);
#else
    Q_UNUSED(descriptor);
#endif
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

// The folders under which desktops and users mount removable media.
const QList<QByteArray>& mediaFolders() {
    static const QList<QByteArray> folders{"/media", "/run/media", "/mnt", "/Volumes"};
    return folders;
}

// The folder whose file system an empty mount point at `path` shares: the media folder itself
// for a folder below it, the folder above it for the media folder itself ("/mnt", where a card
// is often mounted by hand). Nothing for a path outside the media folders.
std::optional<QByteArray> mediaReference(const QByteArray& path) {
    QByteArray cleaned = path;
    while (cleaned.size() > 1 && cleaned.endsWith('/'))
        cleaned.chop(1);
    for (const QByteArray& folder : mediaFolders()) {
        if (cleaned == folder)
            return folder.left(qMax<qsizetype>(1, folder.lastIndexOf('/')));
        if (cleaned.startsWith(folder + '/'))
            return folder;
    }
    return std::nullopt;
}

constexpr int kLockPollMilliseconds = 50;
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

FolderStatus folderState(const LocalPath& folder) {
    struct stat status {};
    if (::stat(folder.bytes().constData(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {FolderState::Missing, {}};
        return {FolderState::Unreachable, SystemError{errno}};
    }
    if (!S_ISDIR(status.st_mode))
        return {FolderState::NotAFolder, {}};
    if (::access(folder.bytes().constData(), W_OK | X_OK) == 0)
        return {FolderState::Writable, {}};
    // Only a refusal means read-only; any other error is the folder's own trouble.
    if (errno == EACCES || errno == EPERM || errno == EROFS)
        return {FolderState::ReadOnly, {}};
    return {FolderState::Unreachable, SystemError{errno}};
}

bool entryExists(const LocalPath& path) {
    struct stat status {};
    return ::lstat(path.bytes().constData(), &status) == 0;
}

bool isNameTaken(SystemError error) {
    return error.code == EEXIST;
}

bool isRefusal(SystemError error) {
    return error.code == EACCES || error.code == EPERM;
}

std::optional<SystemError> removeFile(const LocalPath& path) {
    if (::unlink(path.bytes().constData()) == 0 || errno == ENOENT)
        return std::nullopt;
    return SystemError{errno};
}

std::optional<VolumeId> volumeOf(const LocalPath& folder) {
    struct stat status {};
    if (::stat(folder.bytes().constData(), &status) != 0)
        return std::nullopt;
    return static_cast<VolumeId>(status.st_dev);
}

WriteFolder::WriteFolder(const LocalPath& folder) : m_folder(folder) {
    m_descriptor = ::open(folder.bytes().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_descriptor < 0)
        m_openError = SystemError{errno};
}

WriteFolder::~WriteFolder() {
    // Closing the folder ends the lock too.
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

std::optional<VolumeId> WriteFolder::volume() const {
    struct stat status {};
    if (m_descriptor < 0 || ::fstat(m_descriptor, &status) != 0)
        return std::nullopt;
    return static_cast<VolumeId>(status.st_dev);
}

bool WriteFolder::isEmptyMountPoint() const {
    // Where the opened folder really is: a link to a card's mount point counts as the mount
    // point. Linux tells through /proc; elsewhere the path as given is taken.
    QByteArray where = m_folder.bytes();
    char resolved[PATH_MAX];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(m_descriptor);
    const ssize_t length = ::readlink(link.constData(), resolved, sizeof resolved);
    if (length > 0 && length < ssize_t(sizeof resolved))
        where = QByteArray(resolved, length);
    const std::optional<QByteArray> reference = mediaReference(where);
    if (!reference)
        return false;
    struct stat referenceStatus {};
    const std::optional<VolumeId> opened = volume();
    return opened && ::stat(reference->constData(), &referenceStatus) == 0 &&
           static_cast<VolumeId>(referenceStatus.st_dev) == *opened;
}

WriteFolder::Lock WriteFolder::lock(int waitMilliseconds, SystemError& error) {
    // An advisory lock on the folder itself: it works on every file system a card carries
    // (FAT and exFAT included) and leaves nothing behind on the card, and it is released when
    // the writer ends, however it ends.
    QElapsedTimer waited;
    waited.start();
    while (::flock(m_descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK) {
            error = SystemError{errno};
            return Lock::Failed;
        }
        if (waited.elapsed() >= waitMilliseconds)
            return Lock::Busy;
        QThread::msleep(kLockPollMilliseconds);
    }
    return Lock::Held;
}

void WriteFolder::removeLeftovers(const QString& fileName) const {
    // The listing needs a descriptor of its own, which closedir() closes.
    const int listed = ::openat(m_descriptor, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        return;
    DIR* entries = ::fdopendir(listed);
    if (!entries) {
        ::close(listed);
        return;
    }
    QList<QByteArray> leftovers;
    while (const dirent* entry = ::readdir(entries)) {
        if (isTemporaryOf(QFile::decodeName(entry->d_name), fileName))
            leftovers << QByteArray(entry->d_name);
    }
    ::closedir(entries);
    for (const QByteArray& name : leftovers)
        ::unlinkat(m_descriptor, name.constData(), 0);
}

std::optional<ReplaceFailure> WriteFolder::replaceThrough(const LocalPath& temporary,
                                                          const LocalPath& target,
                                                          const QByteArray& bytes,
                                                          FileReaders readers) const {
    struct stat opened {};
    if (::fstat(m_descriptor, &opened) != 0)
        return failed(errno);
    const QByteArray temporaryName = namePart(temporary.bytes());
    const QByteArray targetName = namePart(target.bytes());

    const bool ownerOnly = readers == FileReaders::OwnerOnly;
    // O_EXCL: a name taken (a link planted in the folder) is not written through but drawn
    // again. A private file is private from its creation on, not from a later chmod.
    Descriptor file(::openat(m_descriptor, temporaryName.constData(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                             ownerOnly ? 0600 : 0666));
    if (!file.isOpen())
        return failed(errno);
    // The new file keeps the permissions the old one had, within the owner's when private.
    struct stat old {};
    if (::fstatat(m_descriptor, targetName.constData(), &old, 0) == 0)
        ::fchmod(file.get(), old.st_mode & (ownerOnly ? 0600 : 07777));
    std::optional<ReplaceFailure> failure;
    if (auto error = writeAll(file.get(), bytes))
        failure = ReplaceFailure{ReplaceFailure::Kind::Failed, *error};
    if (!failure) {
        if (auto error = syncToDevice(file.get()))
            failure = ReplaceFailure{ReplaceFailure::Kind::Failed, *error};
    }
    if (!failure)
        forgetCachedPages(file.get());
    const std::optional<SystemError> closing = file.close();
    if (!failure && closing)
        failure = ReplaceFailure{ReplaceFailure::Kind::Failed, *closing};
    if (!failure && !leadsTo(m_folder.bytes(), opened))
        failure = ReplaceFailure{ReplaceFailure::Kind::FolderChanged, SystemError{ENODEV}};
    if (!failure && ::renameat(m_descriptor, temporaryName.constData(), m_descriptor,
                               targetName.constData()) != 0)
        failure = failed(errno);
    if (failure) {
        ::unlinkat(m_descriptor, temporaryName.constData(), 0);
        return failure;
    }
    // Makes the rename itself lasting. File systems that cannot sync a folder say so with
    // EINVAL; any other error means the card may not hold the new entry.
    if (::fsync(m_descriptor) != 0 && errno != EINVAL)
        return ReplaceFailure{ReplaceFailure::Kind::Unconfirmed, SystemError{errno}};
    return std::nullopt;
}

namespace {
SmallFile unreadable(int code) {
    SmallFile result;
    result.status = SmallFile::Status::Unreadable;
    result.error = SystemError{code};
    return result;
}

// Reads an open regular file of at most `limit` bytes, asking one byte more to tell a file that
// grew after its size was taken.
SmallFile readOpenFile(int descriptor, qint64 limit) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return unreadable(errno);
    if (!S_ISREG(status.st_mode)) {
        SmallFile result;
        result.status = SmallFile::Status::NotAFile;
        return result;
    }
    return readWithinLimit(
        status.st_size, limit,
        [descriptor](char* data, qint64 count) -> std::variant<qint64, SystemError> {
            for (;;) {
                const ssize_t got = ::read(descriptor, data, static_cast<size_t>(count));
                if (got >= 0)
                    return qint64(got);
                if (errno != EINTR)
                    return SystemError{errno};
            }
        });
}

} // namespace

SmallFile WriteFolder::readBack(const QString& fileName, qint64 limit) const {
    const Descriptor file(::openat(m_descriptor, QFile::encodeName(fileName).constData(),
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.isOpen())
        return unreadable(errno);
    forgetCachedPages(file.get());
    return readOpenFile(file.get(), limit);
}

SmallFile readSmallFile(const LocalPath& path, qint64 limit) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below anyway.
    const Descriptor file(::open(path.bytes().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.isOpen()) {
        if (errno == ENOENT || errno == ENOTDIR)
            return SmallFile{};
        return unreadable(errno);
    }
    return readOpenFile(file.get(), limit);
}
