// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/file_fields.h"

#include <QJsonObject>
#include <QStringList>

// How inspect shows a file: lines for people, one JSON object for scripts. Secret fields
// (passwords) are masked unless `showSecrets`.
QStringList inspectLines(const InspectedFile& file, bool showSecrets);
QJsonObject inspectJson(const InspectedFile& file, bool showSecrets);
