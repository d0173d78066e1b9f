// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/ui/mms_section.h"

#include "common/session.h"
#include "common/ui/controls.h"
#include "records/ui/form_fields_of.h"

const MmsField& mmsField(const char* key) {
    return fieldByKey(mmsFields(), key);
}

FormFields mmsFormFields(const MmsLayout& layout, MmsForm& form) {
    // Both lambdas hold references, so the layout and the form must outlive the fields. Language
    // and country are read when the options are asked for, so a list filled after a new country is
    // stored gets that country's operators.
    return formFieldsOf<MmsForm, MmsLayout>(
        mmsFields(), layout, form,
        [&layout, &form](const MmsField& field) {
            return mmsFieldOptions(field, layout, session().language, form.country);
        },
        [&layout](const MmsField& field) { return uiText(mmsFieldLabel(field, layout)); });
}

FormSection::Context formContext(const MmsSection::Context& context) {
    return {mmsFormFields(context.layout, context.form), context.exchange, context.takeValues,
            context.showMessage};
}

// The base class gets the converted context, while this class keeps references to the same layout
// and form. Both must outlive the section.
MmsSection::MmsSection(QWidget* parent, const Context& context)
    : FormSection(parent, formContext(context)), m_layout(context.layout), m_form(context.form) {}
