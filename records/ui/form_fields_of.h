// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/form_field.h"
#include "records/ui/form_section.h"

#include <functional>

// The row of a form's field table named `key`; a key the table lacks is a fault of the program.
template <typename Form, typename Layout>
const FieldRow<Form, Layout>& fieldByKey(const QList<FieldRow<Form, Layout>>& fields,
                                         const char* key) {
    for (const auto& field : fields) {
        if (qstrcmp(field.key, key) == 0)
            return field;
    }
    qFatal("no field %s in the form's table", key);
}

// A form's fields as the shared sections reach them, from its field table. `options` and
// `label` give a field's list entries and its label in the interface language.
template <typename Form, typename Layout>
FormFields formFieldsOf(const QList<FieldRow<Form, Layout>>& fields, const Layout& layout,
                        Form& form,
                        std::function<QStringList(const FieldRow<Form, Layout>&)> options,
                        std::function<QString(const FieldRow<Form, Layout>&)> label) {
    const auto* table = &fields;
    return {
        .number = [table,
                   &form](const char* key) { return &(form.*fieldByKey(*table, key).number); },
        .text = [table, &form](const char* key) { return &(form.*fieldByKey(*table, key).text); },
        .textLimit =
            [table, &layout, &form](const char* key) {
                return fieldByKey(*table, key).textLimit(layout, form);
            },
        .range = [table](const char* key) { return fieldByKey(*table, key).range; },
        .options = [table, options](const char* key) { return options(fieldByKey(*table, key)); },
        .label = [table, label](const char* key) { return label(fieldByKey(*table, key)); },
    };
}
