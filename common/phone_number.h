// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// People write phone numbers as "0151 2345 6789", "0151-2345-6789" or "(0151) 2345.6789"; the
// camera dials the digits alone. The windows drop those characters as they are typed or pasted,
// and velltarn drops them from the value of a key, so both write the same number.

// Whether `character` is one a number is written with for reading only: a blank of any kind, a
// dash or minus sign, a dot or a bracket.
bool isPhoneSeparator(QChar character);

// `text` without the characters of isPhoneSeparator; everything else (digits, a leading "+",
// letters, which Generate refuses) stays as it is.
QString withoutPhoneSeparators(const QString& text);
