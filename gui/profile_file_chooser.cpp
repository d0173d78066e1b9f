// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/profile_file_chooser.h"

#include "common/preferences.h"
#include "gui/controls.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

// Asks for a profile's path in a QFileDialog and remembers the folder of the file chosen. Opening
// and saving share choose(), which varies the title, the accept mode and the file mode. The
// remembered folder is read before the browser opens and stored only after a choice, so cancelling
// leaves it unchanged.
ProfileFileDialogChooser::ProfileFileDialogChooser(PreferenceStore& store) : m_store(store) {}

QString ProfileFileDialogChooser::openPath(QWidget* parent) {
    return choose(parent, false, "profile.open_title");
}

QString ProfileFileDialogChooser::savePath(QWidget* parent, bool withPasswords) {
    return choose(parent, true,
                  withPasswords ? "profile.save_passwords_title" : "profile.save_title");
}

QString ProfileFileDialogChooser::choose(QWidget* parent, bool saving, const char* titleKey) {
    RememberedPlaces places(m_store);
    const QString folder = places.profileFolder();
    // Until a folder has been remembered, the browser starts in the user's home folder.
    QFileDialog browser(parent, uiText(parent, titleKey),
                        folder.isEmpty() ? QDir::homePath() : folder);
    browser.setNameFilter(QStringLiteral("%1 (*.json)").arg(uiText(parent, "profile.files")));
    browser.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must allow a name that does not exist yet, while opening must not.
    browser.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A name typed without an ending is saved as a .json file, as the filter promises.
    browser.setDefaultSuffix(QStringLiteral("json"));
    if (browser.exec() != QDialog::Accepted || browser.selectedFiles().isEmpty())
        return QString();
    const QString chosen = browser.selectedFiles().constFirst();
    // Stored before the caller reads or writes the file, so the folder is remembered even if that
    // fails.
    places.setProfileFolder(QFileInfo(chosen).absolutePath());
    return chosen;
}
