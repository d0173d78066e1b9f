#pragma once

#include "common/message.h"
#include "records/form_field.h"

#include <QList>
#include <QString>
#include <functional>

class SettingsDialog;

// A text whose 8-bit form does not fit its record would reach the camera empty.
Message textTooLongMessage(const QString& fieldName);

// Tells the user the field `key`, named `fieldName`, is too long and puts the focus in it.
void refuseTooLongText(SettingsDialog& dialog, const char* key, const QString& fieldName);

// A text that would reach the camera empty is refused before anything is written, so that no
// setting is lost without a word. Returns whether one was refused.
template <typename Form, typename Layout>
bool refuseUnstorableText(SettingsDialog& dialog, const QList<FieldRow<Form, Layout>>& fields,
                          const Form& form,
                          const std::function<QString(const FieldRow<Form, Layout>&)>& nameOf) {
    for (const auto& field : fields) {
        if (field.isText() && !fitsTextRecord(form.*field.text)) {
            refuseTooLongText(dialog, field.key, nameOf(field));
            return true;
        }
    }
    return false;
}
