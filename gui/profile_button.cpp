// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/profile_button.h"

#include "common/file_access.h"
#include "common/preferences.h"
#include "common/profile_file.h"
#include "common/setting_list.h"
#include "gui/controls.h"
#include "gui/profile_file_chooser.h"
#include "gui/services.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QMenu>

namespace {
// Why a file read for opening is no profile to look at, in the interface language of `window`.
std::optional<QString> readProblem(const SmallFile& file, const QWidget* window) {
    switch (file.status) {
    case SmallFile::Status::Read:
        break;
    case SmallFile::Status::Missing:
        return uiText(window, "profile.missing");
    case SmallFile::Status::NotAFile:
        return uiText(window, "profile.not_a_file");
    case SmallFile::Status::TooLarge:
        return uiText(window, "profile.too_large");
    // The one case with a reason from the system, which is added after the general text.
    case SmallFile::Status::Unreadable:
        return uiText(window, "profile.unreadable") + QLatin1Char(' ') +
               describeSystemError(file.error).forLanguage(interfaceLanguage(window));
    }
    return std::nullopt;
}
} // namespace

// Builds the fixed part of the menu once, with entries that have no text until fillTexts() runs.
// What can change between two openings, the entry for passwords and the recent profiles, is
// brought up to date by the aboutToShow handlers. The chooser, the sink and the store are held by
// reference, so they must outlive the button.
ProfileButton::ProfileButton(QWidget* parent, Actions actions, ProfileFileChooser& files,
                             MessageSink& messages, PreferenceStore& store)
    : QPushButton(parent), m_actions(std::move(actions)), m_files(files), m_messages(messages),
      m_store(store) {
    setObjectName(QString::number(kId));
    // A push button in a QDialog is auto-default unless told otherwise, and could then be the one
    // that Enter presses.
    setAutoDefault(false);
    auto* menu = new QMenu(this);
    menu->setToolTipsVisible(true);
    m_open = menu->addAction(QString(), this, &ProfileButton::openProfile);
    m_save = menu->addAction(QString(), this, [this] { saveProfile(false); });
    m_saveWithPasswords = menu->addAction(QString(), this, [this] { saveProfile(true); });
    // A window without a password of the user's has nothing more to save with one.
    connect(menu, &QMenu::aboutToShow, this,
            [this] { m_saveWithPasswords->setVisible(m_actions.holdsPasswords()); });
    connect(menu, &QMenu::aboutToShow, this, &ProfileButton::showRecent);
    setMenu(menu);
}

void ProfileButton::showRecent() {
    // Deleting an action also takes it off the menu. The separator is kept in m_recent with the
    // entries, so it goes too and does not pile up with each opening.
    qDeleteAll(m_recent);
    m_recent.clear();
    const QStringList paths = RememberedPlaces(m_store).recentProfiles();
    if (paths.isEmpty())
        return;
    m_recent << menu()->addSeparator();
    // All names are gathered before the first entry is made, so that the count also sees a
    // namesake further down the list. For example, /a/cam.json and /b/cam.json become "cam.json -
    // /a" and "cam.json - /b", while a name that occurs once stands alone.
    QStringList names;
    for (const QString& path : paths)
        names << QFileInfo(path).fileName();
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).fileName();
        // Profiles of one name in two folders are told apart by their folders.
        QString text = names.count(name) > 1
                           ? QStringLiteral("%1 - %2").arg(
                                 name, QDir::toNativeSeparators(QFileInfo(path).absolutePath()))
                           : name;
        // A single ampersand in a menu text marks the shortcut letter and is not shown, so
        // "A&B.json" is passed as "A&&B.json". The path is captured by value because the entry is
        // clicked long after this loop has ended.
        QAction* entry = menu()->addAction(text.replace(QLatin1Char('&'), QStringLiteral("&&")),
                                           this, [this, path] { openRecent(path); });
        entry->setToolTip(QDir::toNativeSeparators(path));
        m_recent << entry;
    }
}

// Needed once after construction and again after each change of language, since the texts are
// looked up only here.
void ProfileButton::fillTexts() {
    setText(uiText(this, "profile.button"));
    setAccessibleName(uiText(this, "profile.name"));
    m_open->setText(uiText(this, "profile.open"));
    m_save->setText(uiText(this, "profile.save"));
    m_saveWithPasswords->setText(uiText(this, "profile.save_passwords"));
    m_saveWithPasswords->setToolTip(uiText(this, "profile.passwords_tip"));
}

void ProfileButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        showMenu();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void ProfileButton::openProfile() {
    const QString path = m_files.openPath(window());
    if (!path.isEmpty())
        openFile(path);
}

void ProfileButton::openRecent(const QString& path) {
    if (QFileInfo::exists(path)) {
        openFile(path);
        return;
    }
    // Only a file that is gone leaves the list; one that exists but cannot be read or applied is
    // reported by openFile() and keeps its place.
    RememberedPlaces(m_store).removeRecentProfile(path);
    tell("profile.open_failed", QDir::toNativeSeparators(path) + QLatin1Char('\n') +
                                    uiText(this, "profile.missing") + QLatin1Char(' ') +
                                    uiText(this, "profile.recent_dropped"));
}

// Reads the file, up to kLargestSettingsFile, and hands its bytes to the dialog. Either step can
// fail, and `problem` carries the reason to a single message; the dialog is not asked when the
// reading has already failed.
void ProfileButton::openFile(const QString& path) {
    const SmallFile file = readSmallFile(LocalPath(path), kLargestSettingsFile);
    std::optional<QString> problem = readProblem(file, this);
    if (!problem) {
        if (const std::optional<Message> refusal = m_actions.apply(file.bytes))
            problem = refusal->forLanguage(interfaceLanguage(this));
    }
    if (problem) {
        tell("profile.open_failed", QDir::toNativeSeparators(path) + QLatin1Char('\n') + *problem);
        return;
    }
    // Reached only once the dialog has taken the values, so a file that was refused is not added
    // to the recent profiles.
    RememberedPlaces(m_store).addRecentProfile(path);
}

void ProfileButton::saveProfile(bool withPasswords) {
    // The dialog's checks come first: a refused value is told before the user picks a file.
    const std::optional<QJsonObject> values = m_actions.values(withPasswords);
    if (!values)
        return;
    const QString path = m_files.savePath(window(), withPasswords);
    // Cancelling the browser is no failure, so it ends without a message.
    if (path.isEmpty())
        return;
    const QByteArray json = QJsonDocument(*values).toJson(QJsonDocument::Indented);
    if (auto failure = saveProfileFile(LocalPath(path), json, withPasswords)) {
        tell("profile.save_failed", failure->forLanguage(interfaceLanguage(this)));
        return;
    }
    // A cancelled or failed save has returned by now and leaves the recent profiles unchanged.
    RememberedPlaces(m_store).addRecentProfile(path);
}

// Joins headline and detail into one text with an empty line between them, shown over the button's
// window.
void ProfileButton::tell(const char* headlineKey, const QString& detail) {
    m_messages.show(window(), uiText(this, headlineKey) + QStringLiteral("\n\n") + detail);
}
