// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/languages.h"

#include <QString>
#include <QStringList>

// The nineteen camera models (and the fifteen languages of common/languages.h): one row each,
// holding everything the program knows of a model. The layouts (camera/camera_layout.h,
// mms/mms_layout.h, smtp/smtp_layout.h) read a row and never a model number, so a new model is
// a new row.

inline constexpr int kModelCount = 19;

enum class CameraDialogKind { Standard, C140, B450, B380, C380, A270 };
// The MMS dialog, and its variant for the newer models (no QVGA, the SMS remote-control row).
enum class MmsDialogKind { Standard, Extended };
// The e-mail dialog without an SMTP Status list and with a single recipient, and the full one.
enum class SmtpDialogKind { Compact, Full };

// The Image Size and Video Size lists a camera dialog can offer, named by their entries in
// order. The position in the list is what menu.dat stores.
enum class ImageSizeList {
    FiveTwelveOne,         // 5MP 12MP 1.3MP
    TwelveFiveOne,         // 12MP 5MP 1.3MP
    TwelveFiveTwo,         // 12MP 5MP 2MP
    FiveTwelveFourteen,    // 5MP 12MP 14MP
    FiveTwelveOneFourteen, // 5MP 12MP 1.3MP 14MP
    ThreeFiveOne,          // 3MP 5MP 1.3MP
};
enum class VideoSizeList {
    Vga,         // 640x480 320x240
    Hd,          // 1280x720 640x480 320x240
    FullHd,      // 1920x1080 1280x720 640x480 320x240
    HdFourThree, // 1440x1080 1280x720 640x480
};

// What a model's camera dialog shows beyond what its family (`ModelInfo::camera`) fixes.
struct CameraColumns {
    int cameraModes = 3; // entries of Mode; the first two (no "Camera+Video") for a stored 0
    ImageSizeList imageSizes = ImageSizeList::FiveTwelveOne;
    int imageSize = 0; // the position the dialog opens with
    VideoSizeList videoSizes = VideoSizeList::Vga;
    int videoSize = 0;           // the position the dialog opens with
    bool sidePirOn = true;       // Side PIR when the dialog opens, where the family has the row
    bool sdCycle = false;        // the SD Cycle row
    bool timer1Numbered = false; // "Timer1" instead of "Timer"
};

// What a model's MMS dialog does beyond what its kind (`ModelInfo::mms`) fixes.
struct MmsColumns {
    bool qvga = true; // the MMS dialog's MMS Status list has "QVGA" (the extended one never has)
    bool smsRules = false;     // choosing "SMS" turns the dialog into a phone-only form
    bool twelveDigits = false; // a domestic Phone No of up to 12 digits instead of 11
    bool phoneOrEmail = false; // both main fields take a phone number or an e-mail address
};

// One row of the model table. The model number, which the files and the command line use, is
// the row's position in the table.
struct ModelInfo {
    const char* listEntry; // "Vel C140MG"; empty for model 0
    const char* title;     // window title of every settings dialog of the model
    // The dialog behind each of the main window's three buttons.
    CameraDialogKind camera = CameraDialogKind::Standard;
    MmsDialogKind mms = MmsDialogKind::Standard;
    SmtpDialogKind smtp = SmtpDialogKind::Compact;
    bool mmsEnabled = false;  // MMS Setup opens the `mms` dialog
    bool smtpEnabled = false; // SMTP Setup opens the `smtp` dialog
    CameraColumns cameraColumns = {};
    MmsColumns mmsColumns = {};
};

// Model 0 (only ever from a stored 0) and 1..19; any other number falls back to model 0's row.
const ModelInfo& modelInfo(int model);

QStringList modelListEntries();

// Language list text at position 0..14. Position 0 reads "中文" only while Chinese is shown
// on a Chinese system.
QString languageListEntry(int position, int language, bool chineseSystem);
QStringList languageListEntries(int language, bool chineseSystem);

// Names of the languages in their own list order, for messages and the command line.
QString languageName(int language);

// Choosing list position p: sets the interface language and the Chinese flag.
struct LanguageChoice {
    int language;
    bool chineseSelected;
    int storedLanguage; // what the preference store keeps
};
LanguageChoice chooseLanguagePosition(int position, bool chineseSystem);
int languageListPosition(int language, bool chineseSelected);

// The list entry without the maker's "Vel ", as people call the camera: "C140MG"; empty for
// model 0.
QString modelShortName(int model);

// Model number from "7", "Vel C270MG", "C270MG", in any case; 0 when not recognised.
int parseModel(const QString& text);
