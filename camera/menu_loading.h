// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "camera/camera_form.h"
#include "camera/camera_layout.h"
#include "common/loading_messages.h"

#include <QByteArray>
#include <variant>

// Whether the menu.dat `bytes` holds settings that a camera dialog of `layout` can show and then
// write back unchanged: those settings as the dialog holds them, or why not (the refusal's path
// is left to the caller). A file is taken only when every value fits the dialog's lists and
// fields and the dialog's Generate would give the same bytes again, the clock, the camera
// language and the display mode aside: whatever else the file holds would be lost without a word.
//
// What a file cannot tell: the models of one dialog family share its layout (their lists differ
// in length at most), and the C140 and C380 families lay out the same bytes, the C380 only ever
// writing its side PIR off.
std::variant<CameraForm, LoadRefusal> loadMenuFile(const QByteArray& bytes,
                                                   const CameraLayout& layout);
