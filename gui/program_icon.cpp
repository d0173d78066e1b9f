// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/program_icon.h"

// Loads the icon from the program's resources on the first call and returns copies of that one
// object afterwards.
QIcon programIcon() {
    static const QIcon icon(QStringLiteral(":/icons/velltarn.png"));
    return icon;
}
