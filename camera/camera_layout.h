// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "camera/camera_form.h"
#include "common/catalogue.h"
#include "common/int_range.h"

#include <QStringList>

// What a camera dialog offers for a model: which rows it has, its model-dependent lists and the
// values it opens with and resets to, read from the model's row of the model table: its family
// fixes which rows the dialog has and how Default resets, the row's camera columns give the
// rest. One description serves all six camera dialog families.

struct CameraLayout {
    CameraDialogKind kind = CameraDialogKind::Standard;
    int cameraModeCount = 3;
    QStringList imageSizes;
    QStringList videoSizes;
    int openingImageSize = 0; // positions in those lists
    int openingVideoSize = 0;
    int openingSidePir = 1; // where the dialog has Side PIR
    bool hasSidePir = false;
    bool hasSdCycle = false;
    bool sidePirAfterSdCycle = false; // the B450's row order; the others have it after Sensor Level
    bool hasBeepSound = false;
    bool hasCoordinates = false;
    bool hasWirelessPassword = false;
    bool clockEditable = false;       // the B450 dialog reads its clock back from the field
    bool defaultWritesFactory = true; // all but the standard dialog write the factory form
    bool timer1LabelNumbered = false; // "Timer1" instead of "Timer"
};

CameraLayout cameraLayout(const ModelInfo& model);
inline CameraLayout cameraLayoutForModel(int model) {
    return cameraLayout(modelInfo(model));
}

// The entries of a size list, in the order menu.dat numbers them.
QStringList imageSizeEntries(ImageSizeList list);
QStringList videoSizeEntries(VideoSizeList list);

// The date format of the clock text a dialog opens with, whatever its date format list shows:
// month first on the B450, year first on the others.
int openingClockFormat(const CameraLayout& layout);

// The values a dialog opens with: `clock` is the clock captured at construction.
CameraForm openingForm(const CameraLayout& layout, const ClockReading& clock, const QString& folder,
                       const QString& wirelessPassword);

// The 36 serial-number characters "0".."9", "A".."Z".
QStringList serialCharacters();

// Limits of the numeric fields, as the range check gives them.
inline constexpr IntRange kVideoLengthRange{1, 60};
inline constexpr IntRange kIntervalRange{0, 60};
inline constexpr IntRange kLongitudeRange{0, 180};
inline constexpr IntRange kLatitudeRange{0, 90};
