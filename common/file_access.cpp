// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/file_access.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace {
// A fresh name is drawn again when one is taken already: another file of the user's, or the
// temporary of a writer that died.
constexpr int kTemporaryNameAttempts = 16;

// A temporary file of a write's own beside `target`: no other writer draws the same name, and
// creating it exclusively fails on any name that is taken.
LocalPath freshTemporaryBeside(const LocalPath& target) {
    const quint64 draw = QRandomGenerator::system()->generate64();
    // The padding keeps the suffix at 21 characters even for a small draw: 255 gives
    // ".00000000000000ff.tmp". isTemporaryOf() recognizes leftovers by that shape, so the two must
    // change together.
    return LocalPath::fromSystemBytes(
        target.bytes() + '.' + QByteArray::number(draw, 16).rightJustified(16, '0') + ".tmp");
}
} // namespace

bool isTemporaryOf(const QString& name, const QString& fileName) {
    if (name.compare(fileName + QStringLiteral(".tmp"), Qt::CaseInsensitive) == 0)
        return true;
    static const QRegularExpression drawn(QStringLiteral("^\\.[0-9a-f]{16}\\.tmp$"),
                                          QRegularExpression::CaseInsensitiveOption);
    // The 21 is a dot, sixteen digits and ".tmp", so beside "menu.dat" a drawn name has 29
    // characters. The exact length also keeps out a trailing line break, which `$` alone would let
    // through.
    return name.size() == fileName.size() + 21 && name.startsWith(fileName, Qt::CaseInsensitive) &&
           drawn.match(QStringView(name).mid(fileName.size())).hasMatch();
}

std::optional<ReplaceFailure> WriteFolder::replace(const LocalPath& target, const QByteArray& bytes,
                                                   FileReaders readers) const {
    std::optional<ReplaceFailure> failure;
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        failure = replaceThrough(freshTemporaryBeside(target), target, bytes, readers);
        // Only a taken name is worth another draw; success or a different error ends the loop. If
        // all sixteen names are taken, the caller gets the last of those failures.
        if (!failure || !isNameTaken(failure->error))
            break;
    }
    return failure;
}

std::optional<ReplaceFailure> replaceFile(const LocalPath& target, const QByteArray& bytes,
                                          FileReaders readers) {
    const WriteFolder folder(target.parent());
    // replace() goes through the opened folder without asking whether opening it worked, so that
    // is settled first.
    if (auto error = folder.openError())
        return ReplaceFailure{ReplaceFailure::Kind::Failed, *error};
    return folder.replace(target, bytes, readers);
}

SmallFile readWithinLimit(qint64 statedSize, qint64 limit, const ReadSome& readSome) {
    SmallFile result;
    const auto tooLarge = [&result](qint64 size) {
        result.status = SmallFile::Status::TooLarge;
        result.size = size;
        return result;
    };
    if (statedSize > limit)
        return tooLarge(statedSize);
    // With a limit of 10, a file stated as 8 bytes that has since grown to 15 fills all 11 bytes
    // here and is refused with size 11, not 15.
    QByteArray bytes(static_cast<qsizetype>(limit + 1), Qt::Uninitialized);
    qint64 total = 0;
    while (total < bytes.size()) {
        const std::variant<qint64, SystemError> got =
            readSome(bytes.data() + total, bytes.size() - total);
        if (const SystemError* error = std::get_if<SystemError>(&got)) {
            // Bytes read before the error stay behind in the local buffer; the result carries none
            // of them.
            result.status = SmallFile::Status::Unreadable;
            result.error = *error;
            return result;
        }
        if (std::get<qint64>(got) == 0)
            break;
        total += std::get<qint64>(got);
    }
    if (total > limit)
        return tooLarge(total);
    // Cuts off the tail that no read filled, which was never initialized.
    bytes.truncate(static_cast<qsizetype>(total));
    result.bytes = bytes;
    result.status = SmallFile::Status::Read;
    return result;
}
