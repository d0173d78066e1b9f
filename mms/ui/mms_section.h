// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mms/mms_fields.h"
#include "mms/mms_form.h"
#include "mms/mms_layout.h"
#include "records/ui/form_section.h"

// The parts an MMS dialog is made of: form sections that reach the MMS form and its layout, for
// the rules only the MMS dialogs have.
class MmsSection : public FormSection {
    Q_OBJECT
  public:
    struct Context {
        const MmsLayout& layout;
        MmsForm& form;
        DataExchange& exchange;
        // Reads every field into the form with its checks; false when one refused.
        std::function<bool()> takeValues;
        std::function<void(const Message&)> showMessage;
        int language = 0; // the interface language
    };
    MmsSection(QWidget* parent, const Context& context);

  protected:
    const MmsLayout& layout() const { return m_layout; }
    MmsForm& form() const { return m_form; }
    // The row `key` of the MMS form's table bound to the dialog's form.
    FieldBinding field(const char* key) const;

  private:
    const MmsLayout& m_layout;
    MmsForm& m_form;
};

const MmsField& mmsField(const char* key);

// The row `key` bound to `form`, its texts in `language` as `layout` shows them.
FieldBinding mmsBinding(const char* key, const MmsLayout& layout, MmsForm& form, int language);

// The context of a shared section in an MMS dialog.
FormSection::Context formContext(const MmsSection::Context& context);
