// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/language_locale.h"

#include "common/languages.h"

// Looks up a locale by position, so the table must stay in the order of the language list:
// language 2 reads entry 1, English.
QLocale languageLocale(int language) {
    static const QLocale::Language languages[kLanguageCount] = {
        QLocale::Chinese, QLocale::English,   QLocale::German,     QLocale::Finnish,
        QLocale::Italian, QLocale::French,    QLocale::Hungarian,  QLocale::Slovenian,
        QLocale::Czech,   QLocale::Japanese,  QLocale::Lithuanian, QLocale::Polish,
        QLocale::Turkish, QLocale::Ukrainian, QLocale::Russian};
    // Without this check 0 or 16 would index outside the table.
    if (language < 1 || language > kLanguageCount)
        return QLocale(QLocale::English);
    return QLocale(languages[language - 1]);
}
