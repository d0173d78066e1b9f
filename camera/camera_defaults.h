// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "camera/camera_form.h"
#include "camera/camera_layout.h"

#include <QString>

// What the dialog shows after its Default button: the defaults the field table's rows hold for
// every model, then the family's own reset rules; what a family keeps, it keeps from `current`.
CameraForm defaultResetForm(const CameraLayout& layout, const CameraForm& current,
                            const QString& wirelessPassword);
