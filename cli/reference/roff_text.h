// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Text as a manual page line shows it: backslashes, hyphens and a leading dot or quote escaped,
// so that no help text can turn into a roff request.
QString roffText(const QString& text);

// A help paragraph whose lines were wrapped for an 80-column terminal, as one roff paragraph.
QString roffParagraph(const QString& text);
