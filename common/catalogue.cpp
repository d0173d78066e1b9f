// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/catalogue.h"

#include <array>

namespace {
using C = CameraDialogKind;
using M = MmsDialogKind;
using S = SmtpDialogKind;

// The row index is the model number, so a row put in the middle would renumber all the models
// after it. Row 0 has an empty list entry and serves as the fallback of modelInfo(); the lists and
// parseModel() start at row 1.
const std::array<ModelInfo, kModelCount + 1> kModels{{
    {"", "Vell Tarn", C::Standard, M::Standard, S::Compact, true, true},
    {"Vel B140M", "Vell Tarn B140", C::Standard, M::Standard, S::Compact, true, false},
    {"Vel C140M", "Vell Tarn C140", C::C140, M::Extended, S::Compact, true, false},
    {"Vel B140MG", "Vell Tarn B140", C::Standard, M::Standard, S::Compact, true, true},
    {"Vel C140MG", "Vell Tarn C140", C::C140, M::Extended, S::Full, true, true},
    {"Vel B270MG", "Vell Tarn B270", C::Standard, M::Standard, S::Compact, true, true},
    {"Vel B380MG", "Vell Tarn B380", C::B380, M::Standard, S::Compact, true, true},
    {"Vel C270MG", "Vell Tarn C270", C::C140, M::Extended, S::Full, true, true},
    {"Vel C380MG", "Vell Tarn C380", C::C380, M::Extended, S::Full, true, true},
    {"Vel B381MG", "Vell Tarn B381", C::B380, M::Standard, S::Compact, true, true},
    {"Vel C381MG", "Vell Tarn C381", C::C140, M::Extended, S::Full, true, true},
    {"Vel B450A", "Vell Tarn B450", C::B450, M::Standard, S::Compact, false, false},
    {"Vel B450WA", "Vell Tarn B450", C::B450, M::Standard, S::Compact, false, false},
    {"Vel B450MG", "Vell Tarn B450", C::B450, M::Extended, S::Full, true, true},
    {"Vel A270", "Vell Tarn A270", C::A270, M::Standard, S::Compact, false, false},
    {"Vel B140MG-1080P", "Vell Tarn B140 1080P", C::Standard, M::Extended, S::Full, true, true},
    {"Vel B270MG-1080P", "Vell Tarn B270 1080P", C::Standard, M::Extended, S::Full, true, true},
    {"Vel B381MG-1080P", "Vell Tarn B381 1080P", C::B450, M::Extended, S::Full, true, true},
    {"Vel C140M PLUS", "Vell Tarn C140 PLUS", C::C140, M::Extended, S::Compact, true, false},
    {"Vel C140MG PLUS", "Vell Tarn C140 PLUS", C::C140, M::Extended, S::Full, true, true},
}};

// In list order, which is also the order of the language numbers less one: language 3 is at index
// 2, "Deutsch".
const std::array<const char*, kLanguageCount> kLanguageEntries{
    "Chinese", "English",  "Deutsch",    "Suomi",  "Italiano", "Francais", "Magyar",  "Slovenian",
    "Cesky",   "Japanese", "Lithuanian", "Polish", "Turkiye",  "Ukraine",  "Russian",
};
} // namespace

const ModelInfo& modelInfo(int model) {
    if (model < 0 || model > kModelCount)
        return kModels[0];
    return kModels[static_cast<size_t>(model)];
}

QStringList modelListEntries() {
    QStringList entries;
    for (int model = 1; model <= kModelCount; ++model)
        entries << QString::fromLatin1(kModels[static_cast<size_t>(model)].listEntry);
    return entries;
}

QString languageListEntry(int position, int language, bool chineseSystem) {
    if (position == 0 && language == kLanguageChinese && chineseSystem)
        return QStringLiteral("中文");
    // at() throws for a position outside the list; a negative one turns into a huge index and
    // throws too.
    return QString::fromLatin1(kLanguageEntries.at(static_cast<size_t>(position)));
}

QStringList languageListEntries(int language, bool chineseSystem) {
    QStringList entries;
    for (int position = 0; position < kLanguageCount; ++position)
        entries << languageListEntry(position, language, chineseSystem);
    return entries;
}

QString languageName(int language) {
    if (language < 1 || language > kLanguageCount)
        return QString();
    return QString::fromLatin1(kLanguageEntries[static_cast<size_t>(language - 1)]);
}

// Position 0 is the one place where the language shown and the language stored can differ: on a
// system that is not Chinese the interface turns English, while Chinese is stored and the flag
// remembers the choice. Other positions map straight: 2 gives language 3 for both. The position is
// not checked here.
LanguageChoice chooseLanguagePosition(int position, bool chineseSystem) {
    if (position == 0) {
        const int language = chineseSystem ? kLanguageChinese : kLanguageEnglish;
        return {language, true, kLanguageChinese};
    }
    return {position + 1, false, position + 1};
}

// The way back from chooseLanguagePosition(). English alone is ambiguous, as it may stem from
// position 0 or 1, so the flag decides: set, it gives 0, else 1. Language 3 gives 2.
int languageListPosition(int language, bool chineseSelected) {
    if (language == kLanguageChinese)
        return 0;
    if (language == kLanguageEnglish)
        return chineseSelected ? 0 : 1;
    return language - 1;
}

// An unknown model number gets row 0 through modelInfo() and so an empty name. Only the prefix
// goes: "Vel C140M PLUS" becomes "C140M PLUS".
QString modelShortName(int model) {
    const QString entry = QString::fromLatin1(modelInfo(model).listEntry);
    const QLatin1String maker("Vel ");
    return entry.startsWith(maker) ? entry.mid(maker.size()) : entry;
}

int parseModel(const QString& text) {
    const QString trimmed = text.trimmed();
    bool isNumber = false;
    const int number = trimmed.toInt(&isNumber);
    // Text that is a whole number is settled here and not compared with the names: "7" gives 7,
    // "20" gives 0.
    if (isNumber)
        return number >= 1 && number <= kModelCount ? number : 0;
    // Names must match as a whole, so "C140MG" does not stop at "C140MG PLUS" or the other way
    // round. "c270mg" matches the short name of row 7 and gives 7.
    for (int model = 1; model <= kModelCount; ++model) {
        if (trimmed.compare(QLatin1String(kModels[static_cast<size_t>(model)].listEntry),
                            Qt::CaseInsensitive) == 0 ||
            trimmed.compare(modelShortName(model), Qt::CaseInsensitive) == 0)
            return model;
    }
    return 0;
}
