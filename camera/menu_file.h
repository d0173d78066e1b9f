// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "camera/camera_layout.h"
#include "camera/camera_settings.h"
#include "camera/menu_format.h"
#include "common/generate_result.h"

#include <QByteArray>

// menu.dat: 60 bytes of camera settings, CRC-16/XMODEM of bytes 0..49 at 56 (low) and 57
// (high), CR LF at 58..59.

// Fills the record from a dialog's values, as every camera dialog does before writing; the
// fields the family does not set keep their values. The B450 dialog reads its clock from the
// clock text.
void applyFormToSettings(const CameraLayout& layout, const CameraForm& form,
                         CameraSettings& settings, int& beepSound);

// Clears the first 100 bytes of `buffer` and writes offsets 0..31, 36 and 51 from the record,
// the language and the display mode, as the standard dialog lays them out.
void buildMenuBytes(uchar* buffer, const CameraSettings& settings,
                    const CameraFileContext& context);

// The settings form of menu.dat for a family: bytes 0..55 with checksum and line end.
QByteArray buildMenuFile(const CameraLayout& layout, const CameraForm& form,
                         const CameraSettings& settings, int beepSound,
                         const CameraFileContext& context);

// Generate of every camera dialog, the one way to menu.dat for the windows, the command line
// and Load: its check, then the dialog's values stored into `settings` and the file built.
// A refusal leaves `settings` as it was.
GenerateResult generateMenuFile(const CameraLayout& layout, const CameraForm& form,
                                CameraSettings& settings, int& beepSound,
                                const CameraFileContext& context);

// The factory-settings form: it tells the camera to return to its factory settings.
QByteArray factoryMenuBytes();

// What the Default button writes after resetting the form to `resetForm`: the standard dialog
// writes its reset settings, all other families the factory form.
QByteArray defaultMenuFile(const CameraLayout& layout, const CameraForm& resetForm,
                           CameraSettings& settings, int& beepSound,
                           const CameraFileContext& context);

// Sets the checksum and line end of a 60-byte buffer.
void finishMenuBytes(uchar* buffer);
