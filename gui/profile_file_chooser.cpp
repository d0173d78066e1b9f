// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/profile_file_chooser.h"

#include "gui/controls.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QString ProfileFileDialogChooser::openPath(QWidget* parent) {
    return choose(parent, false, "profile.open_title");
}

QString ProfileFileDialogChooser::savePath(QWidget* parent, bool withPasswords) {
    return choose(parent, true,
                  withPasswords ? "profile.save_passwords_title" : "profile.save_title");
}

QString ProfileFileDialogChooser::choose(QWidget* parent, bool saving, const char* titleKey) {
    QFileDialog browser(parent, uiText(parent, titleKey),
                        m_folder.isEmpty() ? QDir::homePath() : m_folder);
    browser.setNameFilter(QStringLiteral("%1 (*.json)").arg(uiText(parent, "profile.files")));
    browser.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    browser.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A name typed without an ending is saved as a .json file, as the filter promises.
    browser.setDefaultSuffix(QStringLiteral("json"));
    if (browser.exec() != QDialog::Accepted || browser.selectedFiles().isEmpty())
        return QString();
    const QString chosen = browser.selectedFiles().constFirst();
    m_folder = QFileInfo(chosen).absolutePath();
    return chosen;
}
