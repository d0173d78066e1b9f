/*
 * Turns a path given to inspect into decoded camera files. A folder is first expanded to the
 * camera files in it; each path is then checked for existence and size, read whole, and handed to
 * the decoder that its name or else its size selects. A failure on the way comes back as a
 * DecodedFile whose problem says why, so the caller handles one kind of result.
 */
#include "cli/file_readback.h"

#include "camera/menu_file.h"
#include "cli/menu_decoder.h"
#include "cli/record_decoders.h"
#include "mms/mms_form.h"
#include "smtp/smtp_form.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// One limit serves the three kinds, so it must not be smaller than kMenuFileSize, or inspectFile
// would refuse every menu.dat before reading it.
constexpr qint64 kLargestCameraFile = kRecordFileSize;

// The order here is the order in which cameraFilesAt lists a folder's files.
const QStringList& cameraFileNames() {
    static const QStringList names{QString::fromLatin1(kMenuFileName),
                                   QString::fromLatin1(kSetupFileName),
                                   QString::fromLatin1(kSmtpFileName)};
    return names;
}

QString foreignSizeMessage(qint64 size) {
    return QStringLiteral("not a camera settings file: it has %1 bytes (menu.dat has %2, "
                          "setup.dat and smtp.dat %3)")
        .arg(size)
        .arg(kMenuFileSize)
        .arg(kRecordFileSize);
}

DecodedFile decodeByName(const QString& name, const QByteArray& bytes, std::optional<int> model) {
    const std::optional<CameraLayout> layout =
        model ? std::optional(cameraLayoutForModel(*model)) : std::nullopt;
    if (name == QLatin1String(kMenuFileName))
        return decodeMenuFile(bytes, layout);
    if (name == QLatin1String(kSetupFileName))
        return decodeSetupFile(bytes, model);
    // Whatever is not menu.dat or setup.dat is read as smtp.dat, so callers pass one of the three
    // known names.
    return decodeSmtpFile(bytes, model);
}

// A copy under another name ("menu-backup.dat") is told by its size; of the two record files
// the one whose checksum holds is taken.
DecodedFile decodeByContent(const QByteArray& bytes, std::optional<int> model) {
    if (bytes.size() == kMenuFileSize)
        return decodeByName(QString::fromLatin1(kMenuFileName), bytes, model);
    if (bytes.size() == kRecordFileSize) {
        DecodedFile smtp = decodeSmtpFile(bytes, model);
        // When neither record decoder accepts the bytes, the setup.dat reading is returned, and
        // its problem is the one reported.
        return smtp.valid ? smtp : decodeSetupFile(bytes, model);
    }
    DecodedFile unknown;
    unknown.problem = foreignSizeMessage(bytes.size());
    return unknown;
}
} // namespace

QStringList cameraFilesAt(const QString& path) {
    // A path that does not exist is passed on too, so that inspectFile can report it instead of
    // the list coming back empty.
    if (!QFileInfo(path).isDir())
        return {path};
    QStringList files;
    const QDir folder(path);
    for (const QString& name : cameraFileNames()) {
        if (QFileInfo(folder.filePath(name)).isFile())
            files << folder.filePath(name);
    }
    return files;
}

DecodedFile inspectFile(const QString& path, std::optional<int> model) {
    DecodedFile failed;
    failed.path = path;
    const QFileInfo info(path);
    if (!info.exists()) {
        failed.problem = QStringLiteral("no such file or folder");
        return failed;
    }
    // A file larger than any camera file (a photo picked by mistake) is not read at all.
    if (info.size() > kLargestCameraFile) {
        failed.problem = foreignSizeMessage(info.size());
        return failed;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failed.problem = QStringLiteral("cannot be read: %1").arg(file.errorString());
        return failed;
    }
    const QByteArray bytes = file.readAll();
    // Lower case lets MENU.DAT match. A known name wins over the size: a menu.dat of the wrong
    // length still goes to the menu decoder, not to decodeByContent.
    const QString name = info.fileName().toLower();
    DecodedFile decoded = cameraFileNames().contains(name) ? decodeByName(name, bytes, model)
                                                           : decodeByContent(bytes, model);
    // The decoders get bytes and no path, so it is filled in here.
    decoded.path = path;
    return decoded;
}
