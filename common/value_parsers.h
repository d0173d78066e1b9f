// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/int_range.h"
#include "common/message.h"

#include <QString>
#include <QStringList>
#include <optional>

// Reading the values of --set KEY=VALUE and the options, and the usage messages that name the
// key and what it accepts.

// Position of `value` among `options`, compared without regard to case or surrounding blanks.
std::optional<int> optionIndex(const QStringList& options, const QString& value);

// A whole number written with digits only (no sign, no blanks inside).
std::optional<int> wholeNumber(const QString& value);

// A whole number inside `range`.
std::optional<int> numberInRange(const QString& value, IntRange range);

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// "HH:MM" or, with seconds, "HH:MM:SS"; hours 0..23, minutes and seconds 0..59.
std::optional<TimeOfDay> timeOfDay(const QString& value, bool withSeconds);

// An entry of a long list (countries, operators) given by its name or by its index.
std::optional<int> indexOrName(const QStringList& names, const QString& value);
Message notAnEntryMessage(const QString& key, const QString& value, const QStringList& names);

QString joinedOptions(const QStringList& options); // "On|Off"
QString rangeText(IntRange range);                 // "0..59"

// Why a value is refused. Keys, values and what a key takes stay as settings files write them,
// whatever the language around them.
Message notInListMessage(const QString& key, const QString& value, const QStringList& options);
Message outOfRangeMessage(const QString& key, const QString& value, IntRange range);
Message tooLongMessage(const QString& key, const QString& value, int limit);
