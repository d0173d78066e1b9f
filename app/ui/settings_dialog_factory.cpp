#include "app/ui/settings_dialog_factory.h"

#include "app/catalogue.h"
#include "camera/ui/camera_menu_dialog.h"

bool settingsDialogAvailable(SetupChoice choice, int model) {
    return choice == SetupChoice::Camera && modelInfo(model).camera == CameraDialogKind::Standard;
}

std::unique_ptr<QDialog> createSettingsDialog(SetupChoice choice, int model,
                                              const Services& services) {
    if (!settingsDialogAvailable(choice, model))
        return nullptr;
    return std::make_unique<CameraMenuDialog>(services, model);
}
