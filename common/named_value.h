// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <utility>

// A key of the command line with a value that goes with it.
using NamedValue = std::pair<QString, QString>;
