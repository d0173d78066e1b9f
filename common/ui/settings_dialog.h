#pragma once

#include "common/int_range.h"
#include "common/message.h"
#include "common/ui/services.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What every settings dialog shares: window set-up, the data exchange between its fields and
// its values (in a declared order, with range checks that report, refocus and stop), the
// message box, the folder choice and the way out back to the main window.
//
// Every control's objectName is its numeric control ID, so tests and code find it by number.
class SettingsDialog : public QDialog {
    Q_OBJECT
  public:
    SettingsDialog(const Services& services, int model, QWidget* parent = nullptr);

    // Moves the values into the fields (loading) or reads the fields into the values with
    // their checks (saving). A failed check shows its message, puts the focus in that field
    // and stops: the fields after it are not read. Returns whether the walk completed.
    // While the user is typing, an empty number field is passed over (it is being retyped);
    // a strict walk, as before a file is written, reports it.
    enum class Strictness { WhileTyping, BeforeWriting };
    bool ExchangeData(bool save, Strictness strictness = Strictness::WhileTyping);

    void ShowMessage(const QString& text);
    void showMessage(const Message& message);

    template <class Widget> Widget* control(int id) const {
        return findChild<Widget*>(QString::number(id));
    }

  protected:
    const Services& services() const { return m_services; }
    int model() const { return m_model; }
    QString text(const char* key) const;

    // Bindings in exchange order.
    void bindInt(QLineEdit* edit, int* value, IntRange range);
    void bindText(QLineEdit* edit, QString* value, int maxLength);

    // Controls named by their ID; labels also name their buddy for screen readers.
    QLabel* makeLabel(int id);
    QComboBox* makeCombo(int id);
    QLineEdit* makeNumberEdit(int id, int maxDigits);
    QLineEdit* makeTextEdit(int id);
    QPushButton* makeButton(int id);
    void setLabelText(QLabel* label, const QString& text);
    void setComboItems(QComboBox* combo, const QStringList& items, int selection);

    // Lets the user pick the output folder; cancelling gives the default folder.
    void SelectFolder(QString* folder);

    // Enter means Generate in the settings dialogs: it never closes them. On a focused button
    // Enter does that button's own job instead, as Space does (Enter on Exit must not write).
    void accept() override;
    void keyPressEvent(QKeyEvent* event) override;
    virtual void OnOK() = 0;

  private:
    struct Binding {
        QLineEdit* edit;
        int* intValue;
        QString* textValue;
        IntRange range;
        int maxLength;
    };
    bool saveBinding(const Binding& binding, Strictness strictness);
    void refuse(QLineEdit* edit, const Message& message);

    Services m_services;
    int m_model;
    QList<Binding> m_bindings;
};
