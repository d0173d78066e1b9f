// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/system_cards.h"

#include <QDir>
#include <QThread>
#include <windows.h>
#include <winioctl.h>

namespace {
// Windows ejects a card by its volume: locked so that no program has a file open on it,
// dismounted so that everything still cached is on the card, then let go by the reader.
constexpr int kLockAttempts = 20;
constexpr int kLockPauseMilliseconds = 250;

// The drive letter of `folder` when it is a drive's top folder ("E:\", "E:/", "e:"), else 0.
wchar_t driveLetterOf(const LocalPath& folder) {
    const QString path = QDir::fromNativeSeparators(folder.text());
    if (path.size() < 2 || path.size() > 3 || path.at(1) != QLatin1Char(':') ||
        (path.size() == 3 && path.at(2) != QLatin1Char('/')))
        return 0;
    const QChar letter = path.at(0).toUpper();
    if (letter < QLatin1Char('A') || letter > QLatin1Char('Z'))
        return 0;
    return wchar_t(letter.unicode());
}

bool removableDrive(wchar_t letter) {
    const wchar_t root[] = {letter, L':', L'\\', L'\0'};
    return GetDriveTypeW(root) == DRIVE_REMOVABLE;
}

// The card's label, for the message that it can be removed; empty when it has none.
QString volumeLabel(wchar_t letter) {
    const wchar_t root[] = {letter, L':', L'\\', L'\0'};
    wchar_t label[MAX_PATH + 1] = {};
    if (!GetVolumeInformationW(root, label, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr, 0))
        return QString();
    return QString::fromWCharArray(label);
}

// The system's text without its closing full stop, for the middle of a sentence.
QString systemMessage(DWORD code) {
    QString text = qt_error_string(int(code)).trimmed();
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// A volume that another program has a file open on cannot be locked.
bool inUse(DWORD code) {
    return code == ERROR_ACCESS_DENIED || code == ERROR_SHARING_VIOLATION;
}

// What the user can do about a card that was not ejected.
enum class Advice { None, CloseAndRetry, UseExplorer };

EjectResult notEjected(const QString& shown, const QString& error, Advice advice) {
    QString text = QStringLiteral("The card at \"") + shown +
                   QStringLiteral("\" could not be ejected: ") + error + QLatin1Char('.');
    if (advice == Advice::CloseAndRetry)
        text += QStringLiteral(" Close any window or program that uses it and try again; until "
                               "then, do not remove it.");
    else if (advice == Advice::UseExplorer)
        text += QStringLiteral(" Eject it from Explorer before you remove it.");
    return {false, text, error};
}

Advice adviceFor(DWORD code) {
    return inUse(code) ? Advice::CloseAndRetry : Advice::UseExplorer;
}

class VolumeHandle {
  public:
    explicit VolumeHandle(wchar_t letter) {
        const wchar_t device[] = {L'\\', L'\\', L'.', L'\\', letter, L':', L'\0'};
        m_handle =
            CreateFileW(device, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                        nullptr, OPEN_EXISTING, 0, nullptr);
    }
    ~VolumeHandle() {
        if (isOpen())
            CloseHandle(m_handle);
    }
    VolumeHandle(const VolumeHandle&) = delete;
    VolumeHandle& operator=(const VolumeHandle&) = delete;

    bool isOpen() const { return m_handle != INVALID_HANDLE_VALUE; }
    // The system's error code, or 0 once done.
    DWORD control(DWORD code, void* input = nullptr, DWORD inputSize = 0) const {
        DWORD returned = 0;
        return DeviceIoControl(m_handle, code, input, inputSize, nullptr, 0, &returned, nullptr)
                   ? 0
                   : GetLastError();
    }

  private:
    HANDLE m_handle = INVALID_HANDLE_VALUE;
};

class WindowsCardEjector : public CardEjector {
  public:
    bool canEject(const LocalPath& folder) const override {
        const wchar_t letter = driveLetterOf(folder);
        return letter && removableDrive(letter);
    }

    EjectResult eject(const LocalPath& folder) const override {
        const QString shown = folder.shown();
        const wchar_t letter = driveLetterOf(folder);
        if (!letter || !removableDrive(letter))
            return notEjected(shown, QStringLiteral("it is not the top folder of a card"),
                              Advice::None);
        const QString label = volumeLabel(letter);
        const VolumeHandle volume(letter);
        if (!volume.isOpen()) {
            const DWORD openError = GetLastError();
            return notEjected(shown, systemMessage(openError), adviceFor(openError));
        }
        // A program that has just closed its file may still hold the volume for a moment.
        DWORD error = 0;
        for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
            error = volume.control(FSCTL_LOCK_VOLUME);
            if (!inUse(error))
                break;
            QThread::msleep(kLockPauseMilliseconds);
        }
        if (error)
            return notEjected(shown, systemMessage(error), adviceFor(error));
        if ((error = volume.control(FSCTL_DISMOUNT_VOLUME)))
            return notEjected(shown, systemMessage(error), adviceFor(error));
        // Dismounted, the card is safe to pull. A reader that keeps it in or refuses to let it
        // go changes nothing for the card.
        PREVENT_MEDIA_REMOVAL allow{FALSE};
        volume.control(IOCTL_STORAGE_MEDIA_REMOVAL, &allow, sizeof(allow));
        volume.control(IOCTL_STORAGE_EJECT_MEDIA);
        return {true,
                QStringLiteral("The card \"") + (label.isEmpty() ? shown : label) +
                    QStringLiteral("\" was ejected and can be removed now."),
                QString()};
    }
};
} // namespace

std::unique_ptr<CardEjector> systemCardEjector() {
    return std::make_unique<WindowsCardEjector>();
}

// A card listed that Windows cannot eject is in a reader that reports a fixed disk: the FAT rule
// lists it, and such a disk is let go as a whole device rather than as a card.
QString whyCardNotEjectable() {
    return QStringLiteral("Windows does not report its drive as removable");
}

QString howToEjectElsewhere() {
    return QStringLiteral("remove the reader with \"Safely Remove Hardware and Eject Media\" in "
                          "the notification area");
}
