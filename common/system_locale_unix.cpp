// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/oem_text.h"
#include "common/preferences.h"
#include "common/system_locale.h"

#include <QLocale>

// Derives the code page from the same language ID it returns, so the two stay consistent.
SystemLocale systemLocale() {
    const int languageId = systemLanguageIdForLocale(QLocale::system().name());
    return {languageId, oemCodePageForSystemLanguage(languageId)};
}
