#pragma once

#include "camera/camera_form.h"
#include "camera/camera_layout.h"
#include "common/int_range.h"

#include <QStringList>
#include <span>

// The settings of a camera dialog that are one list or one number each. The dialog's grid,
// velltarn's keys and inspect's lines are all made from this table, in its order, which is
// the dialog's reading order. Times, the serial number, coordinates and the wireless password
// are made of several fields and have sections of their own.

enum class CameraFieldKind {
    List,   // a drop-down list; the form keeps the position of the entry
    Count,  // a drop-down list of counts "01".."03"; velltarn speaks of the count itself
    Number, // a number field
};

// Where a list's entries come from: a list of the text tables, or one the model defines.
enum class CameraOptions { TextList, CameraModes, ImageSizes, VideoSizes };

enum class CameraFieldPlace {
    Grid,          // a cell of the grid of choices at the top of the dialog
    GridJoined,    // beside the list before it, in that list's cell (the interval after its unit)
    SectionSwitch, // the switch of a section (timers, serial number, time lapse, wireless)
};

struct CameraField {
    const char* key;      // velltarn's KEY and inspect's name
    const char* labelKey; // the row's label (for a joined field, its screen-reader name)
    CameraFieldKind kind;
    CameraFieldPlace place;
    int CameraForm::*member;
    CameraOptions options = CameraOptions::TextList;
    const char* optionsKey = nullptr; // the text list, or the unit shown after a number
    IntRange range{};                 // numbers only
    bool (*offered)(const CameraLayout&) = nullptr; // nullptr: every layout offers it
    // A list the dialog builds but hides: its selection is still written.
    bool (*builtHidden)(const CameraLayout&) = nullptr;
    // The screen-reader name where the label names the cell rather than this control.
    const char* nameKey = nullptr;
    // Kept where the family puts it among menu.dat's bytes 31..55, so read only knowing the
    // family.
    bool familyPlaced = false;
};

std::span<const CameraField> cameraFields();
const CameraField& cameraField(const char* key);

bool isOffered(const CameraField& field, const CameraLayout& layout);
// Offered, or built hidden: the dialog has a control for it.
bool isBuilt(const CameraField& field, const CameraLayout& layout);

// The entries of a list field in the language `listTexts` gives (English for velltarn, the
// interface language for the dialog).
using ListTexts = QStringList (*)(const char* listKey);
QStringList cameraFieldOptions(const CameraField& field, const CameraLayout& layout,
                               ListTexts listTexts);
