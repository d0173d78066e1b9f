/*
 * Reports a text the camera's record cannot hold, in English and Chinese with the field's name
 * filled in, then moves the focus to that field.
 */
#include "records/ui/unstorable_text.h"

#include "common/ui/controls.h"
#include "common/ui/settings_dialog.h"

#include <QLineEdit>

Message textTooLongMessage(const QString& fieldName) {
    return {QStringLiteral("\"%1\" is too long for the camera to store. Please shorten it.")
                .arg(fieldName),
            QStringLiteral("“%1”太长，相机无法保存，请缩短。").arg(fieldName)};
}

void refuseTooLongText(SettingsDialog& dialog, const char* key, const QString& fieldName) {
    dialog.showMessage(textTooLongMessage(fieldName));
    // The field is found by its key property; if no line edit carries the key, the focus is not
    // moved here.
    for (auto* edit : dialog.findChildren<QLineEdit*>()) {
        if (edit->property(kFieldKeyProperty).toString() == QLatin1String(key))
            edit->setFocus();
    }
}
