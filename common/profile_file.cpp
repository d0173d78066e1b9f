#include "common/profile_file.h"

#include "common/file_access.h"

std::optional<Message> saveProfileFile(const LocalPath& path, const QByteArray& json,
                                       bool ownerOnly) {
    // The temporary file sits beside the profile, so the last step is a rename on one disk.
    const LocalPath temporary(path.text() + QStringLiteral(".tmp"));
    std::optional<SystemError> failure = removeFile(temporary);
    if (!failure)
        failure = writeAndReplace(temporary, path, json,
                                  ownerOnly ? FileReaders::OwnerOnly : FileReaders::AsUsual);
    if (!failure)
        return std::nullopt;
    const Message reason = describeSystemError(*failure);
    return Message{
        QStringLiteral("\"%1\" could not be written: %2.").arg(path.shown(), reason.english),
        QStringLiteral("无法写入“%1”：%2。").arg(path.shown(), reason.chinese)};
}
