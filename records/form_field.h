// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/field_row.h"
#include "records/record_file.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the MMS and e-mail forms' field tables share: their list sources and text records.

// The entries of a list field whose source is not the layout's own list, in `language`;
// `country` chooses the operators.
QStringList listOptions(OptionSource source, const char* options, int language, int country);

// The operator directory's lists, which hold "Other" alone in Manual mode.
bool isCountryList(OptionSource source);
bool isOperatorList(OptionSource source);
bool isNetworkList(OptionSource source);

// Records 1..10: each text field's text record, in the OEM code page `codePage`.
template <typename Form, typename Layout>
void writeTextRecords(const QList<FieldRow<Form, Layout>>& fields, const Form& form,
                      QList<SetupRecord>& records, const QByteArray& codePage) {
    for (const auto& field : fields) {
        if (field.isText())
            records[field.record] = textRecord(form.*field.text, codePage);
    }
}

template <typename Form, typename Layout>
void readTextRecords(const QList<FieldRow<Form, Layout>>& fields, const QList<SetupRecord>& records,
                     Form& form, const QByteArray& codePage) {
    for (const auto& field : fields) {
        if (field.isText())
            form.*field.text = recordText(records.at(field.record), codePage);
    }
}

template <typename Form, typename Layout>
const FieldRow<Form, Layout>* fieldOfRecord(const QList<FieldRow<Form, Layout>>& fields,
                                            int record) {
    for (const auto& field : fields) {
        if (field.isText() && field.record == record)
            return &field;
    }
    return nullptr;
}
