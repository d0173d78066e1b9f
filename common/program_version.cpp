// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/program_version.h"

#include "common/text_table.h"

// Joins the translated label, trimmed of surrounding spaces, with the four version parts, each cut
// to its low 8 bits, so a part of 256 would show as 0.
QString versionLine(int language) {
    const int parts[] = {VELLTARN_VERSION_MAJOR, VELLTARN_VERSION_MINOR, VELLTARN_VERSION_PATCH,
                         VELLTARN_VERSION_TWEAK};
    return QStringLiteral("%1: %2.%3.%4.%5")
        .arg(localText(QStringLiteral("main.version"), language).trimmed())
        .arg(parts[0] & 0xFF)
        .arg(parts[1] & 0xFF)
        .arg(parts[2] & 0xFF)
        .arg(parts[3] & 0xFF);
}
