#include "common/card_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

QString defaultCardFolder() {
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\");
#else
    return QDir::homePath();
#endif
}

std::optional<Message> checkCardFolder(const QString& folder, const QString& fileName,
                                       int pathLimit) {
    if (folder.trimmed().isEmpty())
        return Message{
            QStringLiteral("No folder is chosen. Please choose the card's folder first."),
            QStringLiteral("未选择文件夹。请先选择存储卡的文件夹。")};
    const QString path = QDir(folder).filePath(fileName);
    if (pathLimit > 0 && QDir::toNativeSeparators(path).size() > pathLimit)
        return Message{
            QStringLiteral("The folder \"%1\" cannot be used: its path is too long for the camera "
                           "(at most %2 characters with \"%3\"). Please choose a shorter folder.")
                .arg(QDir::toNativeSeparators(folder))
                .arg(pathLimit)
                .arg(fileName),
            QStringLiteral(
                "文件夹“%1”无法使用：路径过长（包括“%3”最多%2个字符）。请选择较短的文件夹。")
                .arg(QDir::toNativeSeparators(folder))
                .arg(pathLimit)
                .arg(fileName)};
    const QFileInfo info(folder);
    if (!info.exists() || !info.isDir())
        return Message{
            QStringLiteral("The folder \"%1\" does not exist. Please check that the "
                           "card is inserted and choose its folder again.")
                .arg(QDir::toNativeSeparators(folder)),
            QStringLiteral("文件夹“%1”不存在。请检查存储卡是否已插入，然后重新选择文件夹。")
                .arg(QDir::toNativeSeparators(folder))};
    if (!info.isWritable())
        return Message{QStringLiteral("The folder \"%1\" cannot be written to (it is read-only "
                                      "or the card is locked).")
                           .arg(QDir::toNativeSeparators(folder)),
                       QStringLiteral("无法写入文件夹“%1”（只读或存储卡已锁定）。")
                           .arg(QDir::toNativeSeparators(folder))};
    return std::nullopt;
}

std::optional<Message> writeCardFile(const QString& folder, const QString& fileName,
                                     const QByteArray& bytes, int pathLimit,
                                     const ByteWriter& writeBytes) {
    if (auto refusal = checkCardFolder(folder, fileName, pathLimit))
        return refusal;
    const QString path = QDir(folder).filePath(fileName);
    const auto failure = [&](const QString& reason) {
        return Message{
            QStringLiteral("\"%1\" could not be written: %2")
                .arg(QDir::toNativeSeparators(path), reason),
            QStringLiteral("无法写入“%1”：%2").arg(QDir::toNativeSeparators(path), reason)};
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(file.errorString());
    const qint64 written = writeBytes ? writeBytes(file, bytes) : file.write(bytes);
    if (written != bytes.size()) {
        // errorString() is never empty ("Unknown error" when the device reported nothing).
        const QString reason = file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : QStringLiteral("the write stopped early");
        file.cancelWriting();
        return failure(reason);
    }
    if (!file.commit())
        return failure(file.errorString());
    return std::nullopt;
}
