// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_reading.h"

#include "common/file_access.h"

namespace {
// Fills what the refusals share; the caller adds the error or the sizes where the reason has them.
LoadRefusal refusal(LoadRefusal::Reason reason, const LocalPath& path, const QString& fileName) {
    LoadRefusal refused;
    refused.reason = reason;
    refused.path = path.shown();
    refused.fileName = fileName;
    return refused;
}
} // namespace

// The path is set before the first check, so a refused reading still names the file. Each refusal
// returns with the bytes empty.
CardFileReading readCardFile(const LocalPath& folder, const QString& fileName, qint64 size) {
    using Reason = LoadRefusal::Reason;
    CardFileReading reading;
    reading.path = folder.child(fileName);
    if (folder.isBlank()) {
        reading.refusal = refusal(Reason::NoFolder, folder, fileName);
        return reading;
    }
    switch (folderState(folder).state) {
    case FolderState::Missing:
        reading.refusal = refusal(Reason::FolderMissing, folder, fileName);
        return reading;
    case FolderState::NotAFolder:
        reading.refusal = refusal(Reason::NotAFolder, folder, fileName);
        return reading;
    // Reading needs no write access, and for an unreachable folder the read below gives its own
    // status and error.
    case FolderState::Unreachable:
    case FolderState::ReadOnly:
    case FolderState::Writable:
        break;
    }
    const SmallFile file = readSmallFile(reading.path, size);
    switch (file.status) {
    case SmallFile::Status::Missing:
        // A missing file is reported with its folder as the path, whereas the later refusals give
        // the file's own path.
        reading.refusal = refusal(Reason::Missing, folder, fileName);
        return reading;
    case SmallFile::Status::NotAFile:
        reading.refusal = refusal(Reason::NotAFile, reading.path, fileName);
        return reading;
    case SmallFile::Status::Unreadable:
        reading.refusal = refusal(Reason::Unreadable, reading.path, fileName);
        reading.refusal->error = file.error;
        return reading;
    case SmallFile::Status::TooLarge:
    case SmallFile::Status::Read:
        break;
    }
    // A file over the limit is measured by its reported size. With 100 bytes expected, one of 250
    // gives 250 and one of 40 gives 40, and both are refused as WrongSize.
    const qint64 found = file.status == SmallFile::Status::TooLarge ? file.size : file.bytes.size();
    if (found != size) {
        reading.refusal = refusal(Reason::WrongSize, reading.path, fileName);
        reading.refusal->size = found;
        reading.refusal->expectedSize = size;
        return reading;
    }
    reading.bytes = file.bytes;
    return reading;
}
