#include "app/ui/settings_dialog_factory.h"

#include "app/catalogue.h"
#include "camera/ui/camera_menu_dialog.h"

bool settingsDialogAvailable(SetupChoice choice, int) {
    // Every model has its camera dialog; the MMS and e-mail dialogs are still to come.
    return choice == SetupChoice::Camera;
}

std::unique_ptr<QDialog> createSettingsDialog(SetupChoice choice, int model,
                                              const Services& services) {
    if (!settingsDialogAvailable(choice, model))
        return nullptr;
    return std::make_unique<CameraMenuDialog>(services, model);
}
