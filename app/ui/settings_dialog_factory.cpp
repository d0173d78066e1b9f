#include "app/ui/settings_dialog_factory.h"

#include "app/catalogue.h"
#include "camera/ui/camera_menu_dialog.h"

bool settingsDialogAvailable(SetupChoice choice, int model) {
    if (choice != SetupChoice::Camera)
        return false;
    switch (modelInfo(model).camera) {
    case CameraDialogKind::Standard:
    case CameraDialogKind::C140:
    case CameraDialogKind::B380:
    case CameraDialogKind::C380:
        return true;
    case CameraDialogKind::B450:
    case CameraDialogKind::A270:
        return false;
    }
    return false;
}

std::unique_ptr<QDialog> createSettingsDialog(SetupChoice choice, int model,
                                              const Services& services) {
    if (!settingsDialogAvailable(choice, model))
        return nullptr;
    return std::make_unique<CameraMenuDialog>(services, model);
}
