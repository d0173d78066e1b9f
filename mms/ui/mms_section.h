#pragma once

#include "common/ui/data_exchange.h"
#include "mms/mms_fields.h"
#include "mms/mms_form.h"
#include "mms/mms_layout.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

// The parts an MMS dialog is made of. Each section builds its controls in reading order (also
// the Tab order), binds its fields to the dialog's form, fills its texts and lists in the
// interface language and runs its own field rules on the user's edits. What a rule changes in
// other sections goes through the dialog.
class MmsSection : public QWidget {
    Q_OBJECT
  public:
    struct Context {
        const MmsLayout& layout;
        MmsForm& form;
        DataExchange& exchange;
        // Reads every field into the form with its checks; false when one refused.
        std::function<bool()> takeValues;
        std::function<void(const Message&)> showMessage;
    };
    MmsSection(QWidget* parent, const Context& context);

    virtual void fillTexts() = 0;

  protected:
    const MmsLayout& layout() const { return m_context.layout; }
    MmsForm& form() const { return m_context.form; }
    bool takeValues() const { return m_context.takeValues(); }
    void showValues() const { m_context.exchange.load(); }
    void tell(const Message& message) const { m_context.showMessage(message); }
    DataExchange& exchange() const { return m_context.exchange; }

    template <class Widget> Widget* control(int id) const {
        return findChild<Widget*>(QString::number(id));
    }

    // A list of the field table, with its label when `labelId` is not 0.
    QComboBox* addList(QGridLayout* grid, int row, int column, int labelId, int listId,
                       const char* key);
    // A text field of the field table with its label, bound to its form member with the
    // field's limit.
    QLineEdit* addText(QGridLayout* grid, int row, int labelId, int editId, const char* key);
    // Binds a text field made elsewhere to its form member with the field's limit.
    void bindText(QLineEdit* edit, const char* key);

    // The list's entries in the interface language, the form's selection shown.
    void fillList(int listId, const char* key) const;
    void labelField(int labelId, const char* key) const;

  private:
    Context m_context;
};

const MmsField& mmsField(const char* key);
