// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "camera/camera_fields.h"
#include "camera/camera_form.h"
#include "camera/camera_layout.h"
#include "camera/ui/camera_control_ids.h"
#include "gui/dialog_section.h"
#include "gui/field_controls.h"

// The parts a camera dialog is made of: sections that reach the camera form, its layout and the
// family's control IDs, and move their list selections to and from a form.
class CameraSection : public DialogSection {
    Q_OBJECT
  public:
    struct Context {
        const CameraLayout& layout;
        const CameraControlIds& ids;
        CameraForm& form;
        DataExchange& exchange;
    };
    CameraSection(QWidget* parent, const Context& context);

    // The list selections as shown, and the fields outside the data exchange, into `form`.
    virtual void readSelections(CameraForm& form) const = 0;
    // Locks the fields whose switch in this section is off.
    void updateLocks() override;

  protected:
    const CameraLayout& layout() const { return m_context.layout; }
    const CameraControlIds& ids() const { return m_context.ids; }
    CameraForm& form() const { return m_context.form; }

    // The row bound to the dialog's form, its texts in the interface language; part `index` of
    // a time or an angle row.
    FieldBinding field(const CameraField& row) const;
    FieldBinding part(const CameraField& row, size_t index) const;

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
