// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/loading_messages.h"
#include "records/form_field.h"

#include <QList>
#include <QString>

// What loading setup.dat and smtp.dat into their dialogs shares: the refusals, and the walks
// over a form's field table that tell whether the dialog can hold and write back its texts.

LoadRefusal recordFileRefusal(LoadRefusal::Reason reason, const char* fileName);
// The file was written for another model: `setting` names what does not fit (a text-table key
// or a name the same in every language), or is empty.
LoadRefusal notFittingRefusal(const char* fileName, const QString& setting);
// The file holds values the dialog's Generate refuses with `check`.
LoadRefusal refusedByCheckRefusal(const char* fileName, const Message& check);

// The first text field whose text is longer than the dialog's field takes; nullptr if none.
template <typename Form, typename Layout>
const FieldRow<Form, Layout>* textTooLong(const QList<FieldRow<Form, Layout>>& fields,
                                          const Layout& layout, const Form& form) {
    for (const auto& field : fields) {
        if (!field.isText())
            continue;
        const int limit = field.textLimit(layout, form);
        if (limit > 0 && (form.*field.text).size() > limit)
            return &field;
    }
    return nullptr;
}

// The first text field whose text differs between the two forms; nullptr if none.
template <typename Form, typename Layout>
const FieldRow<Form, Layout>* textDiffering(const QList<FieldRow<Form, Layout>>& fields,
                                            const Form& one, const Form& other) {
    for (const auto& field : fields) {
        if (field.isText() && one.*field.text != other.*field.text)
            return &field;
    }
    return nullptr;
}

// Empties the texts Auto mode takes from the operator directory at Generate: the dialog shows
// them empty there, whatever the directory gave the last file.
template <typename Form, typename Layout>
void clearDirectoryTexts(const QList<FieldRow<Form, Layout>>& fields, Form& form) {
    for (const auto& field : fields) {
        if (field.isText() && field.has(FieldFlag::FromDirectory))
            (form.*field.text).clear();
    }
}
