// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/local_path.h"

#include <QString>

// Paths given on the command line reach the file system as the system passed them. Qt decodes
// the arguments as text, and a folder name that is not valid in the locale's encoding (Latin-1
// on a UTF-8 system) would come out mangled: a folder that exists reported missing, or another
// folder written. So the raw arguments are kept and each path option is matched back to them.

void rememberSystemArguments(int argc, const char* const* argv);

// The path behind the decoded option value `value`.
LocalPath pathArgument(const QString& value);
