// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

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

// One line of a table file: its key and the rest of the row, the texts still joined by tabs.
struct TextLine {
    QString key;
    QString texts;
};
// Nothing for a blank line, a # comment or the "key" heading; a CR before the line end is not
// part of the last text.
std::optional<TextLine> parseTextLine(QString line);
