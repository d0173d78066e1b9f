// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/failure.h"

#include <QStringList>

// velltarn smtp --model M --out DIR [--language L] [--settings FILE.json] [--set KEY=VALUE]...
Outcome runSmtpCommand(const QStringList& arguments, const QByteArray& codePage);
