// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

// The locale of interface language 1..15 (1 Chinese, 2 English, ...), for what the platform
// writes or orders by language: data sizes, alphabetical order. Any other number gives English.
QLocale languageLocale(int language);
