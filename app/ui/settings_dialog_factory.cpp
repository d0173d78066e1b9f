// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/settings_dialog_factory.h"

#include "camera/ui/camera_dialog.h"
#include "common/catalogue.h"
#include "mms/ui/mms_dialog.h"
#include "smtp/ui/smtp_dialog.h"

bool settingsDialogAvailable(SetupChoice choice, int model) {
    // Every model has its camera dialog and, where it has the module, its MMS and its e-mail
    // dialog.
    switch (choice) {
    case SetupChoice::Camera:
        return true;
    case SetupChoice::Mms:
        return modelInfo(model).mmsEnabled;
    case SetupChoice::Smtp:
        return modelInfo(model).smtpEnabled;
    case SetupChoice::None:
        return false;
    }
    // Reached only if the value is none of the enumerators. Without a default case above,
    // compilers can warn when a new enumerator is not handled.
    return false;
}

std::unique_ptr<QDialog> createSettingsDialog(SetupChoice choice, int model,
                                              const Services& services) {
    // Turns away None and modules the model lacks, so that what passes the two tests below can
    // only be Camera. The dialog gets no parent here: the caller owns it and must expect null.
    if (!settingsDialogAvailable(choice, model))
        return nullptr;
    if (choice == SetupChoice::Mms)
        return std::make_unique<MmsDialog>(services, model);
    if (choice == SetupChoice::Smtp)
        return std::make_unique<SmtpDialog>(services, model);
    return std::make_unique<CameraDialog>(services, model);
}
