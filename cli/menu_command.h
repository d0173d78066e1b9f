// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/failure.h"

#include <QStringList>

// velltarn menu --model M --out DIR [--factory] [--clock ...] [--language L] [--tv-mode T]
//               [--settings FILE.json] [--set KEY=VALUE]...
Outcome runMenuCommand(const QStringList& arguments);
