#pragma once

#include "camera/camera_layout.h"
#include "cli/decoded_file.h"

#include <QByteArray>
#include <optional>

// Reads menu.dat back. Bytes 31..55 mean something different for each camera family, so they
// are named only when the layout of the model's dialog is known.
DecodedFile decodeMenuFile(const QByteArray& bytes, const std::optional<CameraLayout>& layout);
