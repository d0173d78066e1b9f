// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fifteen interface languages, by their position in the language list plus one: every text
// table has one column per language in this order.
inline constexpr int kLanguageCount = 15;
inline constexpr int kLanguageChinese = 1;
inline constexpr int kLanguageEnglish = 2;
inline constexpr int kLanguageGerman = 3;
