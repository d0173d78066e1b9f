// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/failure.h"
#include "common/clock.h"

#include <QString>

// The values of --model, --language, --tv-mode and --clock.

// A model number 1..19 or its list entry ("Vel C140MG"), without regard to case.
Outcome readModel(const QString& text, int& model);

// A camera language 1..15 (1 Chinese, 2 English, ... 15 Russian).
Outcome readLanguage(const QString& text, int& language);

// The display-mode value; the files keep one byte of it.
Outcome readTvMode(const QString& text, int& tvMode);

// YYYY-MM-DDTHH:MM:SS, kept within the years the camera takes as the clock capture does.
Outcome readClock(const QString& text, ClockReading& clock);
