// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/failure.h"

#include <QStringList>

// velltarn mms --model M --out DIR [--language L] [--tv-mode T] [--settings FILE.json]
//              [--set KEY=VALUE]...
Outcome runMmsCommand(const QStringList& arguments, const QByteArray& codePage);
