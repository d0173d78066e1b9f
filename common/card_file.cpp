// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/card_file.h"

#include "common/file_access.h"

#include <QDir>

// Picks the folder a dialog starts in and writes one file into a chosen folder, turning each way
// that can fail into a message. A write checks the folder first, then clears the old temporary
// file, then hands both paths to writeAndReplace and translates the failure kind it gets back. No
// state is kept between calls, so each write checks the folder afresh.
QString defaultCardFolder() {
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\");
#else
    return QDir::homePath();
#endif
}

QString defaultCardFolder(const QList<CardVolume>& cards) {
    if (cards.size() != 1)
        return defaultCardFolder();
    return QDir::toNativeSeparators(cards.constFirst().rootPath);
}

QString temporaryFileName(const QString& fileName) {
    return fileName + QStringLiteral(".tmp");
}

std::optional<Message> checkCardFolder(const LocalPath& folder, const QString& fileName,
                                       int pathLimit) {
    if (folder.isBlank())
        return Message("files.no_folder");
    const QString shown = folder.shown();
    // Counts the joined path as it is shown, file name included. A path of exactly pathLimit
    // characters passes: with 99, one of 99 is taken and one of 100 refused.
    if (pathLimit > 0 && folder.child(fileName).shown().size() > pathLimit)
        return Message("files.path_too_long", shown, pathLimit, fileName);
    switch (folderState(folder)) {
    case FolderState::Missing:
        return Message("files.folder_missing", shown);
    case FolderState::NotAFolder:
        return Message("files.not_a_folder", shown);
    case FolderState::ReadOnly:
        return Message("files.read_only_folder", shown);
    case FolderState::Writable:
        break;
    }
    return std::nullopt;
}

std::optional<CardWriteFailure> writeCardFile(const LocalPath& folder, const QString& fileName,
                                              const QByteArray& bytes, int pathLimit) {
    if (auto refusal = checkCardFolder(folder, fileName, pathLimit))
        return CardWriteFailure{*refusal};
    const LocalPath target = folder.child(fileName);
    const LocalPath temporary = folder.child(temporaryFileName(fileName));
    std::optional<ReplaceFailure> failure;
    // When the old temporary file cannot be removed, writeAndReplace is not called, so the target
    // stays untouched. The error is reported like any failed write.
    if (auto error = removeFile(temporary))
        failure = ReplaceFailure{ReplaceFailure::Kind::Failed, *error};
    else
        failure = writeAndReplace(temporary, target, bytes);
    if (!failure)
        return std::nullopt;
    const QString shown = target.shown();
    switch (failure->kind) {
    case ReplaceFailure::Kind::FolderChanged:
        return CardWriteFailure{Message("files.card_removed", shown)};
    case ReplaceFailure::Kind::Unconfirmed:
        return CardWriteFailure{
            Message("files.card_unconfirmed", shown, describeSystemError(failure->error)),
            CardWriteFailure::CardState::Unconfirmed};
    case ReplaceFailure::Kind::Failed:
        break;
    }
    // cardState keeps its default here, Unchanged; Unconfirmed is set only once the rename has
    // happened.
    return CardWriteFailure{
        Message("files.write_failed", shown, describeSystemError(failure->error))};
}
