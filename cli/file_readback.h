#pragma once

#include "cli/decoded_file.h"

#include <QStringList>
#include <optional>

// The files a PATH of inspect stands for: the file itself, or for a folder the camera files
// in it (menu.dat, setup.dat, smtp.dat). A folder without any gives no path.
QStringList cameraFilesAt(const QString& path);

// Reads and decodes one file. Its kind comes from its name or, for another name, from its
// size and checksum. `model` names the positions whose texts depend on the model.
DecodedFile inspectFile(const QString& path, std::optional<int> model);
