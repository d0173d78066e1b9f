#pragma once

#include "common/loading_messages.h"
#include "common/message.h"
#include "common/ui/data_exchange.h"
#include "common/ui/services.h"

#include <QDialog>
#include <optional>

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

    // Moves the values into the fields (loading) or reads the fields into the values with
    // their checks (saving). A failed check shows its message, puts the focus in that field
    // and stops: the fields after it are not read. Returns whether the walk completed.
    using Strictness = DataExchange::Strictness;
    bool exchangeData(bool save, Strictness strictness = Strictness::WhileTyping);

    void showMessage(const Message& message);
    void showMessage(const QString& text);

    // Load: fills the dialog from the card's file for it (menu.dat, setup.dat or smtp.dat in
    // the folder the folder field shows) and confirms it. A file that is missing, unreadable,
    // damaged, of another kind or written for another model changes nothing in the dialog; the
    // user is told why.
    void loadFromCard();

    template <class Widget> Widget* control(int id) const {
        return findChild<Widget*>(QString::number(id));
    }

  protected:
    const Services& services() const { return m_services; }
    int model() const { return m_model; }
    DataExchange& exchange() { return m_exchange; }

    // Enter means Generate in the settings dialogs: it never closes them. On a focused button
    // Enter does that button's own job instead, as Space does (Enter on Exit must not write).
    void accept() override;
    void keyPressEvent(QKeyEvent* event) override;
    virtual void generate() = 0;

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

  private:
    Services m_services;
    int m_model;
    DataExchange m_exchange;
};
