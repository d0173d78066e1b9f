// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// "Version: 1.0.0.1" in `language`: the main window and the About box show it.
QString versionLine(int language);
