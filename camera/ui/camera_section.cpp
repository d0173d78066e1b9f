#include "camera/ui/camera_section.h"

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

void CameraSection::correctAfterTyping(int* value, int corrected) {
    if (*value == corrected)
        return;
    *value = corrected;
    exchange().load();
}
