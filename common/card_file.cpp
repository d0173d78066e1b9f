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

QString defaultCardFolder(const VolumeSource& volumes) {
    const QList<CardVolume> cards = presentCards(volumes);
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
                .arg(shown)
                .arg(pathLimit)
                .arg(fileName),
            QStringLiteral(
                "文件夹“%1”无法使用：路径过长（包括“%3”最多%2个字符）。请选择较短的文件夹。")
                .arg(shown)
                .arg(pathLimit)
                .arg(fileName)};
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

std::optional<Message> writeCardFile(const LocalPath& folder, const QString& fileName,
                                     const QByteArray& bytes, int pathLimit) {
    if (auto refusal = checkCardFolder(folder, fileName, pathLimit))
        return refusal;
    const LocalPath target = folder.child(fileName);
    const LocalPath temporary = folder.child(temporaryFileName(fileName));
    std::optional<SystemError> failure = removeFile(temporary);
    if (!failure)
        failure = writeAndReplace(temporary, target, bytes);
    if (!failure)
        return std::nullopt;
    const Message reason = describeSystemError(*failure);
    return Message{
        QStringLiteral("\"%1\" could not be written: %2.").arg(target.shown(), reason.english),
        QStringLiteral("无法写入“%1”：%2。").arg(target.shown(), reason.chinese)};
}
