// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/file_access.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <windows.h>

namespace {
Message systemText(SystemError error) {
    return Message("files.system_error", qt_error_string(error.code));
}

LPCWSTR wide(const QString& text) {
    return reinterpret_cast<LPCWSTR>(text.utf16());
}

SystemError lastError() {
    return SystemError{static_cast<int>(GetLastError())};
}

// The folder's lock file, open without sharing for as long as a write holds the lock and gone
// when it is closed, also when the writer dies.
const QString kLockFileName = QStringLiteral("velltarn-write.lock");
constexpr int kLockPollMilliseconds = 50;

SmallFile unreadable(SystemError error) {
    SmallFile result;
    result.status = SmallFile::Status::Unreadable;
    result.error = error;
    return result;
}

// Reads an open file of at most `limit` bytes; a folder, a device or a pipe is not read.
SmallFile readOpenFile(HANDLE file, qint64 limit) {
    LARGE_INTEGER size{};
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !GetFileSizeEx(file, &size)) {
        SmallFile result;
        result.status = SmallFile::Status::NotAFile;
        return result;
    }
    return readWithinLimit(size.QuadPart, limit,
                           [file](char* data, qint64 count) -> std::variant<qint64, SystemError> {
                               DWORD read = 0;
                               if (!ReadFile(file, data, static_cast<DWORD>(count), &read, nullptr))
                                   return lastError();
                               return qint64(read);
                           });
}

HANDLE openFolder(const QString& path) {
    return CreateFileW(wide(QDir::toNativeSeparators(path)), FILE_LIST_DIRECTORY,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

std::optional<VolumeId> volumeOfHandle(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(handle, &information))
        return std::nullopt;
    return static_cast<VolumeId>(information.dwVolumeSerialNumber);
}
} // namespace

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
        return Message(card ? "files.card_not_there" : "files.folder_not_there");
    case ERROR_IO_DEVICE:
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
        return Message(card ? "files.card_error" : "files.disk_error");
    // The folder was there when the write began, as on Unix.
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return Message(card ? "files.card_folder_gone" : "files.folder_gone");
    default:
        return systemText(error);
    }
}

FolderStatus folderState(const LocalPath& folder) {
    const DWORD attributes = GetFileAttributesW(wide(folder.text()));
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND ||
            code == ERROR_INVALID_NAME)
            return {FolderState::Missing, {}};
        return {FolderState::Unreachable, SystemError{static_cast<int>(code)}};
    }
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {FolderState::NotAFolder, {}};
    return {QFileInfo(folder.text()).isWritable() ? FolderState::Writable : FolderState::ReadOnly,
            {}};
}

bool entryExists(const LocalPath& path) {
    return QFileInfo::exists(path.text());
}

bool isNameTaken(SystemError error) {
    return error.code == ERROR_FILE_EXISTS || error.code == ERROR_ALREADY_EXISTS;
}

bool isRefusal(SystemError error) {
    return error.code == ERROR_ACCESS_DENIED;
}

std::optional<SystemError> removeFile(const LocalPath& path) {
    if (DeleteFileW(wide(path.text())))
        return std::nullopt;
    const DWORD code = GetLastError();
    if (code == ERROR_FILE_NOT_FOUND)
        return std::nullopt;
    return SystemError{static_cast<int>(code)};
}

std::optional<VolumeId> volumeOf(const LocalPath& folder) {
    const HANDLE handle = openFolder(folder.text());
    const std::optional<VolumeId> volume = volumeOfHandle(handle);
    if (handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
    return volume;
}

WriteFolder::WriteFolder(const LocalPath& folder) : m_folder(folder) {
    const HANDLE handle = openFolder(folder.text());
    if (handle == INVALID_HANDLE_VALUE)
        m_openError = lastError();
    else
        m_handle = handle;
}

WriteFolder::~WriteFolder() {
    if (m_lock)
        CloseHandle(static_cast<HANDLE>(m_lock));
    if (m_handle)
        CloseHandle(static_cast<HANDLE>(m_handle));
}

std::optional<VolumeId> WriteFolder::volume() const {
    return m_handle ? volumeOfHandle(static_cast<HANDLE>(m_handle)) : std::nullopt;
}

bool WriteFolder::isEmptyMountPoint() const {
    // A drive letter goes with its card; there is no mount point left behind.
    return false;
}

WriteFolder::Lock WriteFolder::lock(int waitMilliseconds, SystemError& error) {
    const QString path = m_folder.child(kLockFileName).shown();
    QElapsedTimer waited;
    waited.start();
    bool deniedBefore = false;
    for (;;) {
        const HANDLE file =
            CreateFileW(wide(path), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                        FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            m_lock = file;
            return Lock::Held;
        }
        const DWORD code = GetLastError();
        // Access is denied to a lock file being removed as its writer lets go, and to any new
        // file in a folder that takes none (no rights to it, or a read-only volume under Wine).
        // Denied twice with no lock file there, it is the folder.
        const bool denied = code == ERROR_ACCESS_DENIED && !QFileInfo::exists(path);
        if ((code != ERROR_SHARING_VIOLATION && code != ERROR_ACCESS_DENIED) ||
            (denied && deniedBefore)) {
            error = SystemError{static_cast<int>(code)};
            return Lock::Failed;
        }
        deniedBefore = denied;
        if (denied)
            continue;
        if (waited.elapsed() >= waitMilliseconds)
            return Lock::Busy;
        QThread::msleep(kLockPollMilliseconds);
    }
}

void WriteFolder::removeLeftovers(const QString& fileName) const {
    const QDir folder(m_folder.text());
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (isTemporaryOf(name, fileName))
            DeleteFileW(wide(QDir::toNativeSeparators(folder.filePath(name))));
    }
}

std::optional<ReplaceFailure> WriteFolder::replaceThrough(const LocalPath& temporary,
                                                          const LocalPath& target,
                                                          const QByteArray& bytes,
                                                          FileReaders) const {
    const QString temporaryName = temporary.shown();
    const QString targetName = target.shown();
    const HANDLE file = CreateFileW(wide(temporaryName), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return ReplaceFailure{ReplaceFailure::Kind::Failed, lastError()};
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
    ReplaceFailure::Kind kind = ReplaceFailure::Kind::Failed;
    // The folder must still be on the volume the write began on.
    if (complete && volumeOf(m_folder) != volume()) {
        complete = false;
        kind = ReplaceFailure::Kind::FolderChanged;
        code = ERROR_NOT_READY;
    }
    if (complete && !MoveFileExW(wide(temporaryName), wide(targetName),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        complete = false;
        code = GetLastError();
    }
    if (complete)
        return std::nullopt;
    DeleteFileW(wide(temporaryName));
    return ReplaceFailure{kind, SystemError{static_cast<int>(code)}};
}

SmallFile WriteFolder::readBack(const QString& fileName, qint64 limit) const {
    // Unbuffered, the read goes to the device rather than to what the system keeps of the file.
    // Such reads take whole sectors into a buffer aligned to them; a page is both for every card.
    const HANDLE file =
        CreateFileW(wide(m_folder.child(fileName).shown()), GENERIC_READ, FILE_SHARE_READ, nullptr,
                    OPEN_EXISTING, FILE_FLAG_NO_BUFFERING, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return unreadable(lastError());
    SmallFile result;
    LARGE_INTEGER size{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size)) {
        result.status = SmallFile::Status::NotAFile;
    } else if (size.QuadPart > limit) {
        result.status = SmallFile::Status::TooLarge;
        result.size = size.QuadPart;
    } else {
        constexpr qint64 kPage = 4096;
        const qint64 rounded = qMax(kPage, (size.QuadPart + kPage - 1) / kPage * kPage);
        void* buffer = VirtualAlloc(nullptr, static_cast<SIZE_T>(rounded), MEM_COMMIT | MEM_RESERVE,
                                    PAGE_READWRITE);
        DWORD read = 0;
        if (!buffer || !ReadFile(file, buffer, static_cast<DWORD>(rounded), &read, nullptr)) {
            result = unreadable(lastError());
        } else {
            result.bytes = QByteArray(static_cast<const char*>(buffer),
                                      static_cast<qsizetype>(qMin<qint64>(read, size.QuadPart)));
            result.status = SmallFile::Status::Read;
        }
        if (buffer)
            VirtualFree(buffer, 0, MEM_RELEASE);
    }
    CloseHandle(file);
    return result;
}

SmallFile readSmallFile(const LocalPath& path, qint64 limit) {
    // Opened first and then asked what it is, as on Unix: Qt takes a device ("\\.\NUL") or a
    // pipe ("\\.\pipe\...") for a file that does not exist. A folder opens only with backup
    // semantics, to be refused as no file.
    const HANDLE file =
        CreateFileW(wide(path.text()), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND ||
            code == ERROR_INVALID_NAME)
            return SmallFile{};
        return unreadable(SystemError{static_cast<int>(code)});
    }
    SmallFile result = readOpenFile(file, limit);
    CloseHandle(file);
    return result;
}
