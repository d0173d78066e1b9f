// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cards/card_batch.h"
#include "common/loading_messages.h"
#include "common/message.h"
#include "common/setting_list.h"
#include "gui/data_exchange.h"
#include "gui/services.h"

#include <QDialog>
#include <QJsonObject>
#include <QPointer>
#include <functional>
#include <optional>

class ButtonRow;
class QProgressDialog;
class StatusLine;
class QThread;
struct CardDestination;
struct CardVolume;

// What every settings dialog shares: window set-up, the data exchange between its fields and
// its values (in a declared order, with range checks that report, refocus and stop), the
// message box and the way out back to the main window. The dialogs themselves are made of
// sections that own their controls.
//
// Every control's objectName is its numeric control ID, so tests and code find it by number.
class SettingsDialog : public QDialog {
    Q_OBJECT
  public:
    SettingsDialog(const Services& services, int model, QWidget* parent = nullptr);
    // Waits for a card write still under way: a write is never abandoned half way.
    ~SettingsDialog() override;

    // Puts the values into the fields.
    void fillControls();
    // Reads the fields into the values with their checks. A failed check shows its message,
    // puts the focus in that field and stops: the fields after it are not read. Returns whether
    // every field was read.
    using Strictness = DataExchange::Strictness;
    bool readControls(Strictness strictness = Strictness::WhileTyping);

    void showMessage(const Message& message);
    void showMessage(const QString& text);

    // Load: fills the dialog from the card's file for it (menu.dat, setup.dat or smtp.dat in
    // the folder the folder field shows) and says so in the status line. A file that is missing,
    // unreadable, damaged, of another kind or written for another model changes nothing in the
    // dialog; the user is told why.
    void loadFromCard();

    // Whether a card write (or the eject after it) is under way.
    bool isWriting() const { return !m_task.isNull(); }

    template <class Widget> Widget* control(int id) const {
        return findChild<Widget*>(QString::number(id));
    }

  protected:
    const Services& services() const { return m_services; }
    int model() const { return m_model; }
    // The language the camera is told to use and its display mode: the main window's choice, or
    // those a profile opened here names, so that the profile writes the file of the window it
    // was saved from.
    int cameraLanguage() const;
    int displayMode() const;
    DataExchange& exchange() { return m_exchange; }

    // Once the texts are in place: every list and field named for screen readers by a label,
    // access keys that do not clash, and every field with a length limit saying so when it
    // refuses a key or a paste.
    void finishTexts();
    // Lays the dialog out: `fields` in reading order, scrolling when the screen has no room for
    // them all, and `buttons` below them with the status line, always on the screen.
    void arrange(const QList<QWidget*>& fields, QWidget* buttons);

    // Enter means Generate in the settings dialogs: it never closes them. On a focused button
    // Enter does that button's own job instead, as Space does (Enter on Exit must not write).
    void accept() override;
    void keyPressEvent(QKeyEvent* event) override;
    virtual void generate() = 0;
    // Exit, Escape and the window's close button wait for a card write under way: the window
    // closes once the user has seen how it ended.
    void reject() override;

    // Runs `write`, the durable write of the dialog's file into `folder`, on a thread of its
    // own, so that the window keeps painting while the card takes its time; after a moment it
    // shows that it is writing. When the card holds the file, `written` runs and gives the
    // success message, to which the user is told where the file went: the card, with the offer
    // to eject it, or a folder that is no card's top folder, from where it must be copied. A
    // failure is shown as it is. While a write is under way no other starts.
    void startCardWrite(const CardDestination& destination, CardWriteRunner::Write write,
                        std::function<Message()> written);
    // The cards a file goes to when the folder field shows all cards; else nothing.
    std::optional<QList<CardVolume>> batchCards() const;
    // Runs `write` for each of `cards` in turn, as startCardWrite() does for one, and then says
    // how each card ended, offering to eject those written. `written` runs once when any card
    // holds the file.
    void startBatchWrite(const QList<CardVolume>& cards, CardBatchWrite write,
                         std::function<Message()> written);
    // Where a file for `folder`, the folder of the values, goes: with the card the folder field
    // shows, which the write must find there. Nothing when that card was taken out; the user is
    // told to choose a card or a folder.
    std::optional<CardDestination> cardDestination(const LocalPath& folder);

    // The card file a dialog loads, and the control ID of its folder field.
    struct CardFile {
        const char* name;
        int size;
        int folderField;
    };
    virtual CardFile cardFile() const = 0;
    // Shows the settings of the file's `bytes` when they fit the dialog; else why not, with
    // nothing in the dialog changed.
    virtual std::optional<LoadRefusal> showCardFile(const QByteArray& bytes) = 0;

    // The Profile button, put into `buttons` before the button `beforeId`: it saves the values
    // below as a profile file and opens one into the dialog.
    void addProfileButton(ButtonRow* buttons, int beforeId);
    // The dialog's values as a profile, the passwords typed in it only `withPasswords`; nothing
    // when a check refused a value (the dialog has said why).
    virtual std::optional<QJsonObject> profileValues(bool withPasswords) = 0;
    // Whether the dialog's values hold a password of the user's, which a profile may leave out.
    virtual bool profileHoldsPasswords() const = 0;
    // Shows the profile `json` on top of the dialog's values and takes the camera language and
    // display mode it names into `context`; else why not, with nothing in the dialog changed.
    virtual std::optional<Message> showProfile(const QByteArray& json, ProfileContext& context) = 0;
    // Whether the dialog's file holds the display mode, which its profiles then keep.
    virtual bool writesDisplayMode() const = 0;

  private:
    // Runs `work` on a thread of its own and `done` back on the window thread, with a busy
    // note saying `busyTextKey` when it takes longer than a moment.
    void runInBackground(const QString& busyTextKey, std::function<void()> work,
                         std::function<void()> done);
    // After a write the card holds: the success message, and where the file went.
    void finishCardWrite(const LocalPath& folder, const std::optional<CardVolume>& card,
                         bool ejectable, const Message& success);
    void ejectCard(const LocalPath& folder, const QString& cardName);
    void ejectCards(const QList<CardVolume>& cards);

    Services m_services;
    int m_model;
    DataExchange m_exchange;
    QPointer<QThread> m_task; // the card write or eject under way
    QPointer<QProgressDialog> m_busyNote;
    bool m_closeWhenDone = false;
    ProfileContext m_profileContext;
    StatusLine* m_status; // what just went well, below the buttons
};
