// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/message.h"
#include "records/form_field.h"

#include <QList>
#include <QString>

// A text that a text record cannot hold whole would reach the camera cut short or empty, so
// Generate refuses it before anything is written, and no setting is lost without a word.

Message textTooLongMessage(const Message& fieldName);

// The first text field whose text its record cannot hold whole in `codePage`; nullptr if none.
template <typename Form, typename Layout>
const FieldRow<Form, Layout>* firstUnstorableText(const QList<FieldRow<Form, Layout>>& fields,
                                                  const Form& form, const QByteArray& codePage) {
    for (const auto& field : fields) {
        if (field.isText() && !fitsTextRecord(form.*field.text, codePage))
            return &field;
    }
    return nullptr;
}
