// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/loading_messages.h"
#include "common/local_path.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Reading a settings file back from the card folder the user chose, for a dialog to show.
// Only a regular file of exactly its kind's size is read, and never more than that many bytes:
// whatever else lies under the name (a folder, a device, a file of another size) is refused
// with the reason.
struct CardFileReading {
    LocalPath path; // the file
    QByteArray bytes;
    std::optional<LoadRefusal> refusal; // set: nothing was read
};

CardFileReading readCardFile(const LocalPath& folder, const QString& fileName, qint64 size);
