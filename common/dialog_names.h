// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/catalogue.h"

#include <QString>

// How messages and listings name the models and their dialogs.
QString modelLabel(int model);                   // "model 4 (Vel C140MG)"
QString cameraDialogName(CameraDialogKind kind); // "standard", "C140", ...
QString mmsDialogName(MmsDialogKind kind);       // "standard", "extended"
QString smtpDialogName(SmtpDialogKind kind);     // "compact", "full"
