// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/read_paths.h"

#include "camera/menu_file.h"
#include "cli/menu_file_fields.h"
#include "cli/record_file_fields.h"
#include "common/file_access.h"
#include "mms/mms_form.h"
#include "smtp/smtp_form.h"

#include <QDir>

namespace {
// Finds the files a path stands for and reads each into an InspectedFile. inspectFile reads the
// bytes under a size limit, then chooses a reader: by name for the three camera file names, by
// size and checksum for any other name. A record file whose name and content disagree is read as
// what it contains but reported as invalid. Failures come back as a result with a problem text, so
// a caller can go on with the next file. This constant is that size limit, so a menu file has to
// fit within it too.
constexpr qint64 kLargestCameraFile = kRecordFileSize;

// inspectFile looks up a lower-cased name in this list, so the entries have to be lower case.
// Their order is also the order in which a folder's files are listed.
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

// Tries the kind the name promises first and the other kind only when that reading is not valid,
// so a sound file is read once.
InspectedFile readStoredRecordsNamed(const QString& name, const QByteArray& bytes,
                                     std::optional<int> model, const QByteArray& codePage) {
    const bool namedSetup = name == QLatin1String(kSetupFileName);
    InspectedFile named = namedSetup ? readSetupFileForInspect(bytes, model, codePage)
                                     : readSmtpFileForInspect(bytes, model, codePage);
    if (named.valid)
        return named;
    // The content of the other kind under this name: read as what it is, so that no
    // password shows under the other kind's field names, and refused, since the camera reads
    // this name as the other kind.
    InspectedFile other = namedSetup ? readSmtpFileForInspect(bytes, model, codePage)
                                     : readSetupFileForInspect(bytes, model, codePage);
    // When neither checksum holds, the name is the best hint left, so the reading under that name
    // is returned with its own problem.
    if (!other.valid)
        return named;
    // Valid smtp.dat content stored as setup.dat ends up here: its fields keep their smtp.dat
    // names, but the file counts as invalid and makes the command fail.
    other.valid = false;
    other.problem = QStringLiteral("this is the content of a %1 under the name %2; the camera "
                                   "will not read it")
                        .arg(other.kind, name);
    return other;
}

InspectedFile readByName(const QString& name, const QByteArray& bytes, std::optional<int> model,
                         const QByteArray& codePage) {
    if (name == QLatin1String(kMenuFileName)) {
        // Without a model no layout is passed on, and the menu reader has to do without one.
        const std::optional<CameraLayout> layout =
            model ? std::optional(cameraLayoutForModel(*model)) : std::nullopt;
        return readMenuFileForInspect(bytes, layout);
    }
    return readStoredRecordsNamed(name, bytes, model, codePage);
}

// A copy under another name ("menu-backup.dat") is told by its size; of the two record files
// the one whose checksum holds is taken.
InspectedFile readByContent(const QByteArray& bytes, std::optional<int> model,
                            const QByteArray& codePage) {
    // Going through readByName with the standard name gives a renamed copy the same layout choice
    // as menu.dat itself.
    if (bytes.size() == kMenuFileSize)
        return readByName(QString::fromLatin1(kMenuFileName), bytes, model, codePage);
    if (bytes.size() == kRecordFileSize) {
        InspectedFile smtp = readSmtpFileForInspect(bytes, model, codePage);
        // When the smtp.dat reading is not valid, the setup.dat reading is returned whether it is
        // valid or not, so a damaged copy under another name is shown as setup.dat.
        return smtp.valid ? smtp : readSetupFileForInspect(bytes, model, codePage);
    }
    InspectedFile unknown;
    unknown.problem = foreignSizeMessage(bytes.size());
    return unknown;
}

// Any other folder state counts as not a folder. cameraFilesAt then hands the path on unchanged,
// and inspectFile reports why it cannot be read.
bool isFolder(const LocalPath& path) {
    const FolderState state = folderState(path).state;
    return state == FolderState::Writable || state == FolderState::ReadOnly;
}

QString readProblem(const SmallFile& read) {
    switch (read.status) {
    case SmallFile::Status::Missing:
        return QStringLiteral("no such file or folder");
    case SmallFile::Status::NotAFile:
        return QStringLiteral("not a regular file (a device, a pipe or the like); only files "
                              "are read");
    case SmallFile::Status::TooLarge:
        // A file over the limit gets the same message as one of a wrong size, with the size the
        // reader reported.
        return foreignSizeMessage(read.size);
    case SmallFile::Status::Unreadable:
        return QStringLiteral("cannot be read: %1").arg(describeSystemError(read.error).english());
    // Listed without a default so that the compiler can warn when a new status has no text. The
    // empty result means there is no problem.
    case SmallFile::Status::Read:
        break;
    }
    return QString();
}
} // namespace

QList<LocalPath> cameraFilesAt(const LocalPath& path) {
    if (!isFolder(path))
        return {path};
    QList<LocalPath> files;
    for (const QString& name : cameraFileNames()) {
        const LocalPath file = path.child(name);
        // Files that are absent are left out here, so a folder holding just menu.dat does not
        // report the other two as missing.
        if (entryExists(file))
            files << file;
    }
    return files;
}

QList<LocalPath> leftoverTemporariesAt(const LocalPath& folder) {
    QList<LocalPath> leftovers;
    if (!isFolder(folder))
        return leftovers;
    // Hidden and System widen the listing to entries QDir leaves out by default, so a leftover
    // with such an attribute is still found. Sorting by name keeps the output the same from run to
    // run.
    const QStringList entries =
        QDir(folder.text()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& entry : entries) {
        for (const QString& name : cameraFileNames()) {
            if (isTemporaryOf(entry, name))
                leftovers << folder.child(entry);
        }
    }
    return leftovers;
}

InspectedFile inspectFile(const LocalPath& path, std::optional<int> model,
                          const QByteArray& codePage) {
    const SmallFile read = readSmallFile(path, kLargestCameraFile);
    if (read.status != SmallFile::Status::Read) {
        InspectedFile failed;
        failed.path = path.text();
        failed.problem = readProblem(read);
        return failed;
    }
    // Lower-casing makes "SETUP.DAT" count as setup.dat. The path shown to the user keeps its own
    // spelling.
    const QString name = path.fileName().toLower();
    InspectedFile inspected = cameraFileNames().contains(name)
                                  ? readByName(name, read.bytes, model, codePage)
                                  : readByContent(read.bytes, model, codePage);
    // The readers get bytes and at most a name, so the path is filled in here for whichever of
    // them ran.
    inspected.path = path.text();
    return inspected;
}
