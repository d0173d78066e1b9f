// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "camera/camera_form.h"
#include "camera/camera_layout.h"
#include "camera/menu_format.h"
#include "common/generate_result.h"

#include <QByteArray>

// menu.dat: 60 bytes of camera settings, CRC-16/XMODEM of bytes 0..49 at 56 (low) and 57
// (high), CR LF at 58..59.

// The interval byte a form gives: minutes as they are, seconds with kMenuSecondsFlag. A form
// with no interval unit selected writes `earlierInterval`, the byte the run's last Generate
// wrote.
int menuIntervalByte(const CameraForm& form, int earlierInterval);

// The settings form of menu.dat for a family: bytes 0..55 with checksum and line end. The B450
// writes the clock its clock text shows, the others the clock captured last.
QByteArray buildMenuFile(const CameraLayout& layout, const CameraForm& form, int earlierInterval,
                         const CameraFileContext& context);

// What Generate (or Default) of a camera dialog produces: the file or why not, and the interval
// byte it wrote, the only value a later Generate of the same run may write again.
struct MenuGeneration {
    GenerateResult file;
    int interval = 0;
};

// Generate of every camera dialog, the one way to menu.dat for the windows, the command line
// and Load: its check, then the file built from the form. A refusal gives back
// `earlierInterval` unchanged.
MenuGeneration generateMenuFile(const CameraLayout& layout, const CameraForm& form,
                                int earlierInterval, const CameraFileContext& context);

// The factory-settings form: it tells the camera to return to its factory settings.
QByteArray factoryMenuBytes();

// What the Default button writes after resetting the form to `resetForm`: the standard dialog
// writes its reset settings, all other families the factory form, which leaves the interval
// as it was.
MenuGeneration defaultMenuFile(const CameraLayout& layout, const CameraForm& resetForm,
                               int earlierInterval, const CameraFileContext& context);

// Sets the checksum and line end of a 60-byte buffer.
void finishMenuBytes(uchar* buffer);
