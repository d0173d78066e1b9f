// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The bash completion of velltarn: commands, options, model numbers and names, and the --set keys
// and list values of the command (and model) on the line, from the tool's own help tables.
QString bashCompletion();
