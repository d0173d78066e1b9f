#include "camera/ui/camera_section.h"

#include "common/ui/controls.h"

#include <QComboBox>

CameraSection::CameraSection(QWidget* parent, const Context& context)
    : QWidget(parent), m_context(context) {}

int CameraSection::selection(int id) const {
    const auto* list = control<QComboBox>(id);
    return list ? list->currentIndex() : -1;
}

void CameraSection::select(int id, int index) const {
    if (auto* list = control<QComboBox>(id))
        list->setCurrentIndex(index);
}

void CameraSection::fillFieldList(int id, const CameraField& field) const {
    setComboItems(control<QComboBox>(id), cameraFieldOptions(field, layout(), uiOptions),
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
