// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_file.h"

#include <QDir>

// Writes one file into a card folder and turns whatever goes wrong into a message plus the state
// the card is left in. The write runs in a fixed order, ending at the first failure: check the
// path, open the folder, confirm its identity, lock it, clear leftovers, replace the file, read it
// back. One opened folder object is carried from the identity check to the read-back, so the later
// steps act on the folder that was checked. Up to the lock a failure leaves the old file in place;
// after it, the outcome of the replacement or the read-back decides the state reported.
QString defaultCardFolder() {
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\");
#else
    return QDir::homePath();
#endif
}

QString defaultCardFolder(const QList<CardVolume>& cards) {
    // No card and several cards are treated alike: neither gives one clear choice.
    if (cards.size() != 1)
        return defaultCardFolder();
    return QDir::toNativeSeparators(cards.constFirst().rootPath);
}

std::optional<Message> checkCardFolder(const LocalPath& folder, const QString& fileName,
                                       int pathLimit) {
    if (folder.isBlank())
        return Message("files.no_folder");
    const QString shown = folder.shown();
    // The limit is inclusive and counts the folder, separator and name together: with 99, a joined
    // path of 99 characters passes and one of 100 is refused. Zero switches the check off.
    if (pathLimit > 0 && folder.child(fileName).shown().size() > pathLimit)
        return Message("files.path_too_long", shown, pathLimit, fileName);
    const FolderStatus status = folderState(folder);
    switch (status.state) {
    case FolderState::Missing:
        return Message("files.folder_missing", shown);
    case FolderState::NotAFolder:
        return Message("files.not_a_folder", shown);
    case FolderState::ReadOnly:
        return Message("files.read_only_folder", shown);
    case FolderState::Unreachable:
        return Message("files.folder_unreachable", shown, describeSystemError(status.error));
    case FolderState::Writable:
        break;
    }
    return std::nullopt;
}

namespace {
class SystemCardReadBack : public CardReadBack {
  public:
    SmallFile read(const WriteFolder& folder, const QString& fileName,
                   qint64 limit) const override {
        return folder.readBack(fileName, limit);
    }
};

// Leaves cardState at its default, Unchanged, so it fits only failures that happen before the new
// file has replaced the old one.
CardWriteFailure unchanged(const Message& message) {
    return CardWriteFailure{message};
}

// Why the opened folder is not where the file must go: no longer on the card the user chose,
// or an empty mount point where a card was.
std::optional<CardWriteFailure> refuseOtherFolder(const WriteFolder& opened,
                                                  const CardDestination& destination,
                                                  const QString& fileName) {
    // A chosen card whose identity could not be asked when it was listed has nothing to compare,
    // so it falls through to the mount point test, like a plain folder.
    if (destination.card && destination.card->volume) {
        // The path alone proves nothing, since another file system may answer under it by now: a
        // card listed with identity 7 is refused when the opened folder reports 9.
        if (opened.volume() != destination.card->volume)
            return unchanged(
                Message("files.card_changed", destination.folder.child(fileName).shown()));
        return std::nullopt;
    }
    if (opened.isEmptyMountPoint())
        return unchanged(Message("files.no_card_mounted", destination.folder.shown()));
    return std::nullopt;
}

std::optional<CardWriteFailure> describeReplaceFailure(const ReplaceFailure& failure,
                                                       const QString& shown) {
    switch (failure.kind) {
    case ReplaceFailure::Kind::FolderChanged:
        return unchanged(Message("files.card_removed", shown));
    case ReplaceFailure::Kind::Unconfirmed:
        // The one kind of replace failure where the new file is already in place, so it must not
        // be reported as Unchanged.
        return CardWriteFailure{
            Message("files.card_unconfirmed", shown, describeSystemError(failure.error)),
            CardWriteFailure::CardState::Unconfirmed};
    case ReplaceFailure::Kind::Failed:
        break;
    }
    return unchanged(Message("files.write_failed", shown, describeSystemError(failure.error)));
}

// Whether the card gave back what was written; only then is the write done.
std::optional<CardWriteFailure> compareReadBack(const SmallFile& readBack, const QByteArray& bytes,
                                                const QString& shown) {
    if (readBack.status == SmallFile::Status::Read && readBack.bytes == bytes)
        return std::nullopt;
    // Only an unreadable file has a system error to show. A file that is missing, too large or
    // read with other bytes shares the second message.
    const Message message =
        readBack.status == SmallFile::Status::Unreadable
            ? Message("files.readback_failed", shown, describeSystemError(readBack.error))
            : Message("files.readback_differs", shown);
    return CardWriteFailure{message, CardWriteFailure::CardState::ReadBackFailed};
}
} // namespace

const CardReadBack& systemCardReadBack() {
    static const SystemCardReadBack readBack;
    return readBack;
}

std::optional<CardWriteFailure> writeCardFile(const CardDestination& destination,
                                              const QString& fileName, const QByteArray& bytes,
                                              int pathLimit, const CardReadBack& readBack) {
    const LocalPath& folder = destination.folder;
    if (auto refusal = checkCardFolder(folder, fileName, pathLimit))
        return unchanged(*refusal);
    const LocalPath target = folder.child(fileName);
    const QString shown = target.shown();
    WriteFolder opened(folder);
    if (auto error = opened.openError())
        return unchanged(Message("files.write_failed", shown, describeSystemError(*error)));
    // Must come before the lock, which may create a file of its own and would otherwise put it in
    // the wrong folder.
    if (auto refusal = refuseOtherFolder(opened, destination, fileName))
        return refusal;
    SystemError lockError;
    switch (opened.lock(kCardLockWaitMilliseconds, lockError)) {
    case WriteFolder::Lock::Busy:
        return unchanged(Message("files.card_busy", folder.shown(), fileName));
    case WriteFolder::Lock::Failed:
        // Where the lock takes a file of its own (Windows), a folder that takes no new file
        // shows here first.
        if (isRefusal(lockError))
            return unchanged(Message("files.read_only_folder", folder.shown()));
        return unchanged(Message("files.write_failed", shown, describeSystemError(lockError)));
    case WriteFolder::Lock::Held:
        break;
    }
    // Safe only under the lock: without it, this could delete the temporary file of another write
    // still under way.
    opened.removeLeftovers(fileName);
    if (auto failure = opened.replace(target, bytes))
        return describeReplaceFailure(*failure, shown);
    // The length just written is the read limit, so a longer file need not be read whole to be
    // told apart.
    return compareReadBack(readBack.read(opened, fileName, bytes.size()), bytes, shown);
}
