// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/camera_layout.h"

// Turns a model's table row into the layout a camera dialog works from, and that layout into the
// form the dialog opens with. cameraLayout() expands the row's two list identifiers into size
// names, copies the other camera columns and then lets the dialog kind switch rows on.
// openingForm() reads only the finished layout and its arguments, so the layout has to come first.
// The opening sizes are positions in the lists stored beside them, and reordering a list would
// change what an already stored number means. Nothing is remembered between calls.
QStringList imageSizeEntries(ImageSizeList list) {
    const QString fiveMp = QStringLiteral("5MP");
    const QString twelveMp = QStringLiteral("12MP");
    const QString smallest = QStringLiteral("1.3MP");
    switch (list) {
    case ImageSizeList::FiveTwelveOne:
        return {fiveMp, twelveMp, smallest};
    case ImageSizeList::TwelveFiveOne:
        return {twelveMp, fiveMp, smallest};
    case ImageSizeList::TwelveFiveTwo:
        return {twelveMp, fiveMp, QStringLiteral("2MP")};
    case ImageSizeList::FiveTwelveFourteen:
        return {fiveMp, twelveMp, QStringLiteral("14MP")};
    case ImageSizeList::FiveTwelveOneFourteen:
        return {fiveMp, twelveMp, smallest, QStringLiteral("14MP")};
    case ImageSizeList::ThreeFiveOne:
        return {QStringLiteral("3MP"), fiveMp, smallest};
    }
    // Reached by a value that has no case above. Leaving out a default label lets the compiler
    // warn when a new list is added without one.
    return {};
}

QStringList videoSizeEntries(VideoSizeList list) {
    // These two close several lists, so the same size has different numbers: 640x480 is 0 in Vga,
    // 1 in Hd and 2 in FullHd. A stored index means something only with its own model's list.
    const QStringList vga{QStringLiteral("640x480"), QStringLiteral("320x240")};
    switch (list) {
    case VideoSizeList::Vga:
        return vga;
    case VideoSizeList::Hd:
        return QStringList{QStringLiteral("1280x720")} + vga;
    case VideoSizeList::FullHd:
        return QStringList{QStringLiteral("1920x1080"), QStringLiteral("1280x720")} + vga;
    case VideoSizeList::HdFourThree:
        return {QStringLiteral("1440x1080"), QStringLiteral("1280x720"), QStringLiteral("640x480")};
    }
    return {};
}

CameraLayout cameraLayout(const ModelInfo& model) {
    const CameraColumns& columns = model.cameraColumns;
    // Starts from the struct's defaults, with optional rows off and the factory form on, so each
    // case below names only what differs. That is why B380 sets nothing.
    CameraLayout layout;
    layout.kind = model.camera;
    layout.cameraModeCount = columns.cameraModes;
    layout.imageSizes = imageSizeEntries(columns.imageSizes);
    layout.videoSizes = videoSizeEntries(columns.videoSizes);
    layout.openingImageSize = columns.imageSize;
    layout.openingVideoSize = columns.videoSize;
    layout.openingSidePir = columns.sidePirOn ? 1 : 0;
    layout.hasSdCycle = columns.sdCycle;
    layout.timer1LabelNumbered = columns.timer1Numbered;
    switch (model.camera) {
    case CameraDialogKind::Standard:
        layout.hasSidePir = true;
        layout.defaultWritesFactory = false;
        break;
    case CameraDialogKind::C140:
        layout.hasSidePir = true;
        layout.hasBeepSound = true;
        break;
    case CameraDialogKind::C380:
        layout.hasBeepSound = true;
        break;
    case CameraDialogKind::B450:
        layout.hasSidePir = true;
        layout.sidePirAfterSdCycle = true;
        layout.hasCoordinates = true;
        layout.clockEditable = true;
        break;
    case CameraDialogKind::B380:
        break;
    case CameraDialogKind::A270:
        layout.hasWirelessPassword = true;
        break;
    }
    return layout;
}

// Only the B450 has its clock text read back, and it is read with form.dateFormat. That opens at 1
// as well, so the untouched text parses in the format it was written in; a change to one needs the
// other.
int openingClockFormat(const CameraLayout& layout) {
    return layout.kind == CameraDialogKind::B450 ? 1 : 0;
}

CameraForm openingForm(const CameraLayout& layout, const ClockReading& clock, const QString& folder,
                       const QString& wirelessPassword) {
    CameraForm form;
    form.clock = clock;
    form.folder = folder;
    form.imageSize = layout.openingImageSize;
    form.videoSize = layout.openingVideoSize;
    // The form's own default is 1, so a dialog without the row has to be set to 0 explicitly. The
    // B380 gets 0 here too, though sidePirByte writes 1 for it.
    form.sidePir = layout.hasSidePir ? layout.openingSidePir : 0;
    if (layout.hasWirelessPassword)
        form.wirelessPassword = wirelessPassword;
    form.clockText = formatClock(clock, openingClockFormat(layout));
    return form;
}

// The position is the value kept in serialDigits: "0" to "9" are 0..9, "A" is 10 and "Z" is 35.
QStringList serialCharacters() {
    QStringList characters;
    for (char character = '0'; character <= '9'; ++character)
        characters << QString(QLatin1Char(character));
    for (char character = 'A'; character <= 'Z'; ++character)
        characters << QString(QLatin1Char(character));
    return characters;
}
