// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/failure.h"

#include <QStringList>

// velltarn inspect PATH... [--model M] [--json] [--show-secrets]
Outcome runInspectCommand(const QStringList& arguments, const QByteArray& codePage);
