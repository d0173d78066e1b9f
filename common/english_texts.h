// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The command line speaks English: keys take, and inspect shows, the English option texts of
// the dialogs' lists, which define what each stored index means.
QStringList englishOptions(const char* list);
