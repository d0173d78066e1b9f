// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/file_fields.h"
#include "common/local_path.h"

#include <QList>
#include <optional>

// The files a PATH of inspect stands for: the path itself, or for a folder the camera files
// in it (menu.dat, setup.dat, smtp.dat). A folder without any gives no path.
QList<LocalPath> cameraFilesAt(const LocalPath& path);

// Temporary files that a write killed half way left in a folder ("setup.dat.tmp"). They may
// hold passwords; the next write of their file removes them.
QList<LocalPath> leftoverTemporariesAt(const LocalPath& folder);

// Reads one file for inspect. Its kind comes from its content where the checksum tells it,
// else from its name, and for another name from its size. `model` names the positions whose
// texts depend on the model; the texts of setup.dat and smtp.dat are read in the OEM code page
// `codePage`.
InspectedFile inspectFile(const LocalPath& path, std::optional<int> model,
                          const QByteArray& codePage);
