// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "camera/camera_form.h"
#include "camera/camera_layout.h"
#include "common/field_row.h"

#include <QStringList>
#include <functional>
#include <span>

// The settings of a camera dialog. The dialog's grid and section switches, velltarn's keys,
// profiles and inspect's lines are all made from this table, in its order: first the lists and
// numbers in the dialog's reading order (the B450 dialog shows Side PIR last), then the fields made
// of several controls (times, serial number, position, wireless password), which have sections of
// their own.
using CameraField = FieldRow<CameraForm, CameraLayout>;

std::span<const CameraField> cameraFields();
const CameraField& cameraField(const char* key);

// The entries of a list field, an angle's direction letters or the serial number's characters,
// in the language `listTexts` gives (English for velltarn, the interface language for the
// dialog).
using ListTexts = std::function<QStringList(const char* listKey)>;
QStringList cameraFieldOptions(const CameraField& field, const CameraLayout& layout,
                               const ListTexts& listTexts);
