// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The manual pages, made from the help tables of the programs themselves. `date` is the
// release date the pages carry (YYYY-MM-DD), so that a rebuild makes the same bytes.
QString velltarnManPage(const QString& date);
QString setupManPage(const QString& date);
