// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/ui/camera_section.h"

#include "common/ui/controls.h"

#include <QComboBox>

CameraSection::CameraSection(QWidget* parent, const Context& context)
    : DialogSection(parent, context.exchange), m_context(context) {}

void CameraSection::fillFieldList(int id, const CameraField& field) const {
    const auto listTexts = [this](const char* key) { return uiOptions(this, key); };
    setComboItems(control<QComboBox>(id), cameraFieldOptions(field, layout(), listTexts),
                  form().*field.number);
}

void CameraSection::showField(int id, const CameraField& field, const CameraForm& values) const {
    select(id, values.*field.number);
}

void CameraSection::readField(int id, const CameraField& field, CameraForm& values) const {
    values.*field.number = selection(id);
}

void CameraSection::correctAfterTyping(int* value, int corrected) {
    if (*value == corrected)
        return;
    *value = corrected;
    exchange().load();
}
