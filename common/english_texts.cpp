// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/english_texts.h"

#include "common/catalogue.h"
#include "common/text_table.h"

// Looks texts up in the text table with the language fixed to English, whatever the interface
// language.
QStringList englishOptions(const char* list) {
    return localOptions(QString::fromLatin1(list), kLanguageEnglish);
}
