// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/card_file.h"

#include "common/file_access.h"

#include <QDir>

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
        return Message{
            QStringLiteral("No folder is chosen. Please choose the card's folder first."),
            QStringLiteral("未选择文件夹。请先选择存储卡的文件夹。")};
    const QString shown = folder.shown();
    if (pathLimit > 0 && folder.child(fileName).shown().size() > pathLimit)
        return Message{
            QStringLiteral("The folder \"%1\" cannot be used: its path is too long for the camera "
                           "(at most %2 characters with \"%3\"). Please choose a shorter folder.")
                .arg(shown, QString::number(pathLimit), fileName),
            QStringLiteral(
                "文件夹“%1”无法使用：路径过长（包括“%3”最多%2个字符）。请选择较短的文件夹。")
                .arg(shown, QString::number(pathLimit), fileName)};
    switch (folderState(folder)) {
    case FolderState::Missing:
        return Message{
            QStringLiteral("The folder \"%1\" does not exist. Please check that the "
                           "card is inserted and choose its folder again.")
                .arg(shown),
            QStringLiteral("文件夹“%1”不存在。请检查存储卡是否已插入，然后重新选择文件夹。")
                .arg(shown)};
    case FolderState::NotAFolder:
        return Message{QStringLiteral("\"%1\" is a file, not a folder. Please choose the card's "
                                      "folder.")
                           .arg(shown),
                       QStringLiteral("“%1”是文件，不是文件夹。请选择存储卡的文件夹。").arg(shown)};
    case FolderState::ReadOnly:
        return Message{QStringLiteral("The folder \"%1\" cannot be written to (it is read-only "
                                      "or the card is locked).")
                           .arg(shown),
                       QStringLiteral("无法写入文件夹“%1”（只读或存储卡已锁定）。").arg(shown)};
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
    if (auto error = removeFile(temporary))
        failure = ReplaceFailure{ReplaceFailure::Kind::Failed, *error};
    else
        failure = writeAndReplace(temporary, target, bytes);
    if (!failure)
        return std::nullopt;
    const QString shown = target.shown();
    switch (failure->kind) {
    case ReplaceFailure::Kind::FolderChanged:
        return CardWriteFailure{
            {QStringLiteral("\"%1\" could not be written: the card was removed (the folder is no "
                            "longer on the card the write began on). Nothing was changed; insert "
                            "the card again and write once more.")
                 .arg(shown),
             QStringLiteral("无法写入“%1”：存储卡已被拔出（该文件夹已不在写入开始时的存储卡上）。"
                            "未作任何更改；请重新插入存储卡并再次写入。")
                 .arg(shown)}};
    case ReplaceFailure::Kind::Unconfirmed: {
        const Message reason = describeSystemError(failure->error);
        return CardWriteFailure{
            {QStringLiteral("\"%1\" was written, but the card did not confirm it: %2. The new "
                            "file is in place; eject the card safely, insert it again and check "
                            "the file before taking the card to the camera.")
                 .arg(shown, reason.english),
             QStringLiteral("已写入“%1”，但存储卡未确认：%2。新文件已在卡上；请安全弹出存储卡，"
                            "重新插入并检查该文件，然后再将存储卡装入相机。")
                 .arg(shown, reason.chinese)},
            CardWriteFailure::CardState::Unconfirmed};
    }
    case ReplaceFailure::Kind::Failed:
        break;
    }
    const Message reason = describeSystemError(failure->error);
    return CardWriteFailure{
        {QStringLiteral("\"%1\" could not be written: %2.").arg(shown, reason.english),
         QStringLiteral("无法写入“%1”：%2。").arg(shown, reason.chinese)}};
}
