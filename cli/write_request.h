// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cards/card_file.h"
#include "cards/card_volumes.h"
#include "cli/failure.h"
#include "cli/stored_defaults.h"
#include "common/local_path.h"
#include "common/message.h"
#include "common/setting_list.h"

#include <QCommandLineParser>

// What the three writing commands (menu, mms, smtp) share: the model, the card folder, the
// camera language and display mode for the file, and the settings to apply.
struct WriteRequest {
    int model = 0;
    LocalPath folder;
    // The card `--out card` found: the write refuses a folder that is no longer on it.
    std::optional<CardVolume> card;
    int language = 0;
    int tvMode = 0;
    QString wirelessPassword; // the A270 dialog's opening password, from the stored settings
    SettingList settings;
    std::unique_ptr<CommandPreferences> preferences;
};

// Options every writing command takes besides its own.
QStringList writeOptionNames(bool takesTvMode);

// Reads the request; language and display mode not given come from the stored preferences.
Outcome readWriteRequest(const QCommandLineParser& parser, const QString& command, bool takesTvMode,
                         WriteRequest& request);

// Where the request's file goes: the folder, and the card when `--out card` chose one.
CardDestination destinationOf(const WriteRequest& request);

// The end of a write: exit code 3 with the reason when the card refused the file, 5 when the
// new file is in place but the card did not confirm it, 7 when reading it back from the card
// gave other bytes or failed, else a line naming the file written and checked.
// Once the file is on the card the preferences store what the start sequence kept back.
Outcome reportWrite(const std::optional<CardWriteFailure>& failure, const WriteRequest& request,
                    const char* fileName);
