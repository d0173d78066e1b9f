// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "camera/camera_layout.h"
#include "cli/file_fields.h"

#include <QByteArray>
#include <optional>

// menu.dat as inspect shows it: the engine's reading, every value under the name of its
// command-line key. Bytes 31..55 mean something different for each camera family, so they
// are named only when the layout of the model's dialog is known.
InspectedFile readMenuFileForInspect(const QByteArray& bytes,
                                     const std::optional<CameraLayout>& layout);
