// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/message.h"

#include <QByteArray>
#include <QJsonObject>
#include <QPushButton>
#include <functional>
#include <optional>

class MessageSink;
class PreferenceStore;
class ProfileFileChooser;

// The Profile button of a settings dialog: its menu saves the dialog's values as a profile
// file (with or without the passwords typed) and opens one into the dialog, so that the next
// camera of a stack takes the same settings without typing them again. Below, the profiles used
// last, kept between runs, open with one click. The dialog says what its values are and how a
// profile's values go in; the button does the files and the messages.
class ProfileButton : public QPushButton {
    Q_OBJECT
  public:
    static constexpr int kId = 1202;

    struct Actions {
        // The dialog's values as a profile, with the passwords typed or without; nothing when a
        // check of the dialog refused them (the dialog has said why).
        std::function<std::optional<QJsonObject>(bool withPasswords)> values;
        // Puts the profile `json` into the dialog; the reason when it cannot, with the dialog
        // left as it was.
        std::function<std::optional<Message>(const QByteArray& json)> apply;
        // Whether the dialog holds a password of the user's now, so that saving with passwords
        // would save more than saving without.
        std::function<bool()> holdsPasswords;
    };

    // `store` keeps the profiles used last.
    ProfileButton(QWidget* parent, Actions actions, ProfileFileChooser& files,
                  MessageSink& messages, PreferenceStore& store);

    void fillTexts();

  protected:
    // Enter opens the menu as Space does, rather than reaching the dialog's default button.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void openProfile();
    void openFile(const QString& path);
    // A profile of the list of those used last; one no longer there leaves the list.
    void openRecent(const QString& path);
    // The list of profiles used last, as the store keeps it now: another window may have used
    // one meanwhile.
    void showRecent();
    void saveProfile(bool withPasswords);
    void tell(const char* headlineKey, const QString& detail);

    Actions m_actions;
    ProfileFileChooser& m_files;
    MessageSink& m_messages;
    PreferenceStore& m_store;
    QAction* m_open;
    QAction* m_save;
    QAction* m_saveWithPasswords;
    QList<QAction*> m_recent;
};
