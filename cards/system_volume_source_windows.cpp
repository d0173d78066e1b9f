// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/mount_probes.h"
#include "cards/system_cards.h"
#include "common/file_access.h"

#include <QDir>
#include <QFileInfo>
#include <windows.h>

// The drives Windows has letters for. A card reader's drive reports itself as removable; some
// readers report a fixed disk instead, and then the FAT rule alone finds the card. Network
// drives and CD drives are never asked: a share whose server has gone can stall every question.
namespace {
constexpr int kDriveLetters = 26;
constexpr DWORD kNameLength = MAX_PATH + 1;

LPCWSTR wide(const QString& text) {
    return reinterpret_cast<LPCWSTR>(text.utf16());
}

// "E:\", as Windows asks for a drive's root; the volume name QStorageInfo gives
// ("\\?\Volume{...}\") is not a drive root, and asking with it tells the type as unknown.
QString driveRoot(int letter) {
    return QStringLiteral("%1:\\").arg(QChar(u'A' + letter));
}

bool systemDrive(const QString& root) {
    wchar_t folder[kNameLength] = {};
    const UINT length = GetSystemWindowsDirectoryW(folder, kNameLength);
    return length > 0 && length < kNameLength &&
           QString::fromWCharArray(folder, int(length))
               .startsWith(root.left(2), Qt::CaseInsensitive);
}

// An empty reader would otherwise ask the user, in a box of its own, to insert a disk.
class NoDiskPrompts {
  public:
    NoDiskPrompts() {
        SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &m_previous);
    }
    ~NoDiskPrompts() { SetThreadErrorMode(m_previous, nullptr); }
    NoDiskPrompts(const NoDiskPrompts&) = delete;
    NoDiskPrompts& operator=(const NoDiskPrompts&) = delete;

  private:
    DWORD m_previous = 0;
};

MountedVolume driveVolume(const QString& root, bool removable) {
    const NoDiskPrompts noPrompts;
    MountedVolume volume;
    // Qt's spelling of the root, as QStorageInfo and QFileInfo give it ("E:/").
    volume.rootPath = QDir::fromNativeSeparators(root);
    volume.removable = removable;
    volume.systemRoot = systemDrive(root);
    wchar_t label[kNameLength] = {};
    wchar_t fileSystem[kNameLength] = {};
    DWORD flags = 0;
    // A reader without a card answers "not ready": listed, never a card.
    if (!GetVolumeInformationW(wide(root), label, kNameLength, nullptr, nullptr, &flags, fileSystem,
                               kNameLength))
        return volume;
    volume.label = QString::fromWCharArray(label);
    volume.fileSystemType = QString::fromWCharArray(fileSystem);
    ULARGE_INTEGER total{};
    if (GetDiskFreeSpaceExW(wide(root), nullptr, &total, nullptr))
        volume.bytesTotal = qint64(total.QuadPart);
    volume.ready = true;
    // A card whose lock switch is set is a read-only volume.
    volume.writable = !(flags & FILE_READ_ONLY_VOLUME) && QFileInfo(volume.rootPath).isWritable();
    volume.volume = volumeOf(LocalPath(root));
    return volume;
}

MountProbes::Probe probeFor(const QString& root, bool removable) {
    return [root, removable] { return QList<MountedVolume>{driveVolume(root, removable)}; };
}
} // namespace

struct SystemVolumeSource::Sources {
    MountProbes probes;
};

SystemVolumeSource::SystemVolumeSource() : m_sources(std::make_unique<Sources>()) {}

SystemVolumeSource::~SystemVolumeSource() = default;

QList<MountedVolume> SystemVolumeSource::mountedVolumes() const {
    QList<MountProbes::Question> questions;
    const DWORD drives = GetLogicalDrives();
    for (int letter = 0; letter < kDriveLetters; ++letter) {
        if (!(drives & (DWORD(1) << letter)))
            continue;
        const QString root = driveRoot(letter);
        const UINT type = GetDriveTypeW(wide(root));
        if (type == DRIVE_REMOVABLE || type == DRIVE_FIXED)
            questions << MountProbes::Question{root.toUtf8(),
                                               probeFor(root, type == DRIVE_REMOVABLE)};
    }
    return m_sources->probes.ask(questions);
}

// Windows tells of a card put in or taken out by a message to a window; the card monitor asks
// again every poll instead, off the window's thread.
bool SystemVolumeSource::watch(QObject* receiver, const std::function<void()>& changed) const {
    Q_UNUSED(receiver);
    Q_UNUSED(changed);
    return false;
}
