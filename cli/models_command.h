// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/failure.h"

#include <QStringList>

// velltarn models [--json]: the 19 models, the dialog behind each setup button and the image
// and video sizes of their camera dialogs.
Outcome runModelsCommand(const QStringList& arguments);
