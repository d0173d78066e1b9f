// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Per-language texts, kept as data in res/texts/*.tsv: one row per label or option, a key
// column and then one column per language in the language list's order (Chinese, English,
// Deutsch, ... Russian). An option list of N entries is N rows keyed "<list>.0" .. "<list>.N-1".
// A key's first part names the file that holds it: "camera.mode" is in camera.tsv.

// The text of `key` for language 1..15; the key itself when no table has it, so that a missing
// row shows up on screen instead of an empty label.
QString localText(const QString& key, int language);

// The entries of option list `key` for language 1..15, in index order.
QStringList localOptions(const QString& key, int language);

bool hasLocalText(const QString& key);
