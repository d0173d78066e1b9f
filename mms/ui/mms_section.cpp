// SPDX-License-Identifier: GPL-3.0-or-later
#include "mms/ui/mms_section.h"

#include "common/text_table.h"
#include "common/ui/controls.h"
#include "records/ui/form_fields_of.h"

const MmsField& mmsField(const char* key) {
    return fieldByKey(mmsFields(), key);
}

FormFields mmsFormFields(const MmsLayout& layout, MmsForm& form, int language) {
    return formFieldsOf<MmsForm, MmsLayout>(
        mmsFields(), layout, form,
        [&layout, &form, language](const MmsField& field) {
            return mmsFieldOptions(field, layout, language, form.country);
        },
        [&layout, language](const MmsField& field) {
            return localText(QString::fromLatin1(mmsFieldLabel(field, layout)), language);
        });
}

FormSection::Context formContext(const MmsSection::Context& context) {
    return {mmsFormFields(context.layout, context.form, context.language), context.exchange,
            context.takeValues, context.showMessage};
}

MmsSection::MmsSection(QWidget* parent, const Context& context)
    : FormSection(parent, formContext(context)), m_layout(context.layout), m_form(context.form) {}
