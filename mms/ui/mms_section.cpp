// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/ui/mms_section.h"

#include "gui/controls.h"

// Turns a key of the MMS field table into a binding to the dialog's form, with the label its
// layout gives and texts in the section's interface language, so that sections name a field by its
// key alone.
const MmsField& mmsField(const char* key) {
    return fieldRow(mmsFields(), key);
}

FieldBinding mmsBinding(const char* key, const MmsLayout& layout, MmsForm& form, int language) {
    const MmsField& row = mmsField(key);
    FieldBinding binding = bindingOf(row, layout, form);
    setFieldTexts(binding, mmsFieldLabel(row, layout), row.nameKey, language);
    // Run anew on each call, so the choices follow the form's current country. The row, layout and
    // form are held by reference and must outlive the binding.
    binding.options = [&row, &layout, &form, language] {
        return mmsFieldOptions(row, layout, language, form.country);
    };
    return binding;
}

FormSection::Context formContext(const MmsSection::Context& context) {
    return {context.exchange, context.takeValues, context.showMessage};
}

MmsSection::MmsSection(QWidget* parent, const Context& context)
    : FormSection(parent, formContext(context)), m_layout(context.layout), m_form(context.form) {}

FieldBinding MmsSection::field(const char* key) const {
    return mmsBinding(key, m_layout, m_form, interfaceLanguage(this));
}
