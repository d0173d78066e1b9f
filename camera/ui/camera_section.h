#pragma once

#include "camera/camera_fields.h"
#include "camera/camera_form.h"
#include "camera/camera_layout.h"
#include "camera/ui/camera_control_ids.h"
#include "common/ui/data_exchange.h"

#include <QWidget>

// The parts a camera dialog is made of. Each section builds its own controls (in reading
// order, which is also the Tab order), binds its fields to the dialog's values, fills its
// texts and lists in the interface language, moves its list selections to and from a form,
// and locks its own fields. Its field rules run on the user's edits only.
class CameraSection : public QWidget {
    Q_OBJECT
  public:
    struct Context {
        const CameraLayout& layout;
        const CameraControlIds& ids;
        CameraForm& form;
        DataExchange& exchange;
    };
    CameraSection(QWidget* parent, const Context& context);

    // Labels, screen-reader names and lists; the lists show the form's selections.
    virtual void fillTexts() = 0;
    virtual void showSelections(const CameraForm& form) = 0;
    virtual void readSelections(CameraForm& form) const = 0;
    virtual void updateLocks() {}

  protected:
    const CameraLayout& layout() const { return m_context.layout; }
    const CameraControlIds& ids() const { return m_context.ids; }
    CameraForm& form() const { return m_context.form; }
    DataExchange& exchange() const { return m_context.exchange; }

    template <class Widget> Widget* control(int id) const {
        return findChild<Widget*>(QString::number(id));
    }
    // The selection of list `id`; -1 when it has none.
    int selection(int id) const;
    void select(int id, int index) const;

    // A list field of the field table: list `id` shows its entries in the interface language
    // and moves its selection to and from the form member the field names.
    void fillFieldList(int id, const CameraField& field) const;
    void showField(int id, const CameraField& field, const CameraForm& values) const;
    void readField(int id, const CameraField& field, CameraForm& values) const;

    // Reads the fields, lets `correct` change the value a rule looks after, and shows the
    // correction when there is one.
    void correctAfterTyping(int* value, int corrected);

  private:
    Context m_context;
};
