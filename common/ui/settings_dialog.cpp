// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/settings_dialog.h"

#include "common/card_reading.h"
#include "common/catalogue.h"
#include "common/session.h"
#include "common/ui/about_dialog.h"
#include "common/ui/button_row.h"
#include "common/ui/colours.h"
#include "common/ui/profile_button.h"
#include "common/ui/program_icon.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

SettingsDialog::SettingsDialog(const Services& services, int model, QWidget* parent)
    : QDialog(parent), m_services(services), m_model(model),
      m_exchange([this](const Message& message) { showMessage(message); }) {
    setWindowTitle(QString::fromLatin1(modelInfo(model).title));
    setWindowIcon(programIcon());
    applyDialogColours(this);
    // F1 is where users look for help and the program's version, in every window.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [this] {
        // exec() returns once the box is closed, so it can live on the stack.
        AboutDialog about(*m_services.preferences, this);
        about.exec();
    });
}

// Loading ignores `strictness` and returns true; saving returns what the exchange's checks gave.
bool SettingsDialog::exchangeData(bool save, Strictness strictness) {
    if (save)
        return m_exchange.save(strictness);
    m_exchange.load();
    return true;
}

void SettingsDialog::showMessage(const Message& message) {
    // The language is read at each call, so a message follows a language switch made since the
    // dialog opened.
    m_services.messages->show(this, message.forLanguage(session().language));
}

void SettingsDialog::showMessage(const QString& text) {
    m_services.messages->show(this, text);
}

// Reads the file first and passes its bytes to showCardFile only if that worked. Either step can
// give a refusal, and one message at the end reports the refusal or the success.
void SettingsDialog::loadFromCard() {
    const CardFile file = cardFile();
    // The folder the field shows, as Generate writes to it, also when typed by hand just now.
    const LocalPath folder(control<QLineEdit>(file.folderField)->text());
    const CardFileReading reading = readCardFile(folder, QString::fromLatin1(file.name), file.size);
    std::optional<LoadRefusal> refusal = reading.refusal;
    if (!refusal) {
        refusal = showCardFile(reading.bytes);
        // showCardFile sees bytes without a path, so the path is added here for the message.
        if (refusal)
            refusal->path = reading.path.shown();
    }
    const int language = session().language;
    showMessage(refusal ? loadRefusalText(*refusal, language)
                        : loadedText(reading.path.shown(), language));
}

// The two callbacks reach back into this dialog: one supplies the profile's values, the other
// shows a profile's JSON in the fields.
void SettingsDialog::addProfileButton(ButtonRow* buttons, int beforeId) {
    auto* profile =
        new ProfileButton(buttons,
                          {[this](bool withPasswords) { return profileValues(withPasswords); },
                           [this](const QByteArray& json) { return showProfile(json); }},
                          *m_services.profiles, *m_services.messages);
    profile->fillTexts();
    buttons->insertBefore(beforeId, profile);
}

// QDialog::accept() is deliberately not called, as it would close the dialog.
void SettingsDialog::accept() {
    generate();
}

void SettingsDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        // The cast gives null when the focus is on a field or nowhere; the key then goes on to
        // QDialog, which clicks the default button. After a click here the method must return, or
        // the default button would be clicked as well.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            button->click();
            event->accept();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}
