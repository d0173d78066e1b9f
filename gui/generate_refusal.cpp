// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/generate_refusal.h"

#include "gui/controls.h"
#include "gui/settings_dialog.h"

#include <QLineEdit>

// Finds the field by comparing each line edit's kFieldKeyProperty with the refusal's key, however
// deeply the edit is nested, and gives the focus to the first match.
QLineEdit* showRefusal(SettingsDialog& dialog, const GenerateRefusal& refusal) {
    dialog.showMessage(refusal.message);
    // An empty key must stop here: it would match the first line edit without the property, which
    // reads as an empty string.
    if (refusal.field.isEmpty())
        return nullptr;
    for (auto* edit : dialog.findChildren<QLineEdit*>()) {
        if (edit->property(kFieldKeyProperty).toString() == refusal.field) {
            edit->setFocus();
            return edit;
        }
    }
    return nullptr;
}
