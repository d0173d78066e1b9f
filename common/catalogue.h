// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/languages.h"

#include <QString>
#include <QStringList>

// The nineteen camera models (and the fifteen languages of common/languages.h), and which
// settings dialog each model uses behind the main window's three buttons.

inline constexpr int kModelCount = 19;

enum class CameraDialogKind { Standard, C140, B450, B380, C380, A270 };
// The MMS dialog, and its variant for the newer models (no QVGA, the SMS remote-control row).
enum class MmsDialogKind { Standard, Extended };
// The e-mail dialog without an SMTP Status list and with a single recipient, and the full one.
enum class SmtpDialogKind { Compact, Full };

struct ModelInfo {
    const char* listEntry; // "Vel C140MG"; empty for model 0
    const char* title;     // window title of every settings dialog of the model
    CameraDialogKind camera;
    MmsDialogKind mms;
    SmtpDialogKind smtp;
    bool mmsEnabled;
    bool smtpEnabled;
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
