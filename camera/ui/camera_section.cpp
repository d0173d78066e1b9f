// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/ui/camera_section.h"

#include "common/session.h"
#include "gui/controls.h"

#include <QComboBox>

// Gives the dialog's sections their common link between rows of the camera field table and
// controls found by ID. Bindings tie a row to the shared form, showField and readField move a list
// selection to and from whichever form is passed in, and updateLocks derives locks from the
// switches' selections.
CameraSection::CameraSection(QWidget* parent, const Context& context)
    : DialogSection(parent, context.exchange), m_context(context) {}

FieldBinding CameraSection::field(const CameraField& row) const {
    FieldBinding binding = bindingOf(row, layout(), form());
    setFieldTexts(binding, row.label, row.nameKey, interfaceLanguage(this));
    // Captures the row by reference, so the row must outlive the binding.
    binding.options = [this, &row, &layout = layout()] {
        return cameraFieldOptions(row, layout,
                                  [this](const char* key) { return uiOptions(this, key); });
    };
    return binding;
}

FieldBinding CameraSection::part(const CameraField& row, size_t index) const {
    return partBindingOf(row, index, form());
}

void CameraSection::updateLocks() {
    for (const CameraField& row : cameraFields()) {
        if (!row.switchKey)
            continue;
        const QList<QWidget*> switches = fieldControls(this, row.switchKey);
        // The switch is looked up inside this section only; rows without one here keep their lock
        // state.
        if (switches.isEmpty())
            continue;
        const auto* list = qobject_cast<QComboBox*>(switches.constFirst());
        const bool locked = !cameraField(row.switchKey).switchesOn(list->currentIndex());
        for (QWidget* control : fieldControls(this, row.key))
            lockField(control, locked);
    }
}

void CameraSection::fillFieldList(int id, const CameraField& row) const {
    ::fillFieldList(control<QComboBox>(id), field(row));
}

void CameraSection::showField(int id, const CameraField& field, const CameraForm& values) const {
    select(id, values.*field.number);
}

void CameraSection::readField(int id, const CameraField& field, CameraForm& values) const {
    values.*field.number = selection(id);
}

void CameraSection::correctAfterTyping(int* value, int corrected) {
    // Reloading only after a real change leaves the controls alone while the typed value is
    // acceptable.
    if (*value == corrected)
        return;
    *value = corrected;
    exchange().load();
}
