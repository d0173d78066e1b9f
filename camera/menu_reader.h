// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "camera/camera_form.h"
#include "camera/camera_layout.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// Reading menu.dat back into the values a camera dialog holds, so that a window can fill
// itself from a card and a file can be checked before the walk to the camera.

enum class MenuFileForm { Settings, Factory };

// Bytes shown as they are stored, from `offset` on.
struct StoredBytes {
    int offset = 0;
    QByteArray bytes;
};

struct MenuFileReading {
    bool wellFormed = false; // 60 bytes ending in CR LF; only then is anything below read
    bool valid = false;      // well formed and its checksum holds: the camera takes it
    QString problem;         // why the camera would not take it; empty when valid
    MenuFileForm form = MenuFileForm::Settings;
    // The rest is read from the settings form only; the factory form holds no settings.
    CameraFileContext context; // camera language and display mode
    // The settings, as the family's dialog holds them. Values are as stored, also where no
    // dialog would offer them. Without a layout only the values every family keeps are read.
    CameraForm values;
    // The bytes whose meaning depends on the family (31..55 but the date format), as stored.
    QList<StoredBytes> familyBytes;
};

MenuFileReading readMenuFile(const QByteArray& bytes, const std::optional<CameraLayout>& layout);
