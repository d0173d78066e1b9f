// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/catalogue.h"

#include <array>

namespace {
using C = CameraDialogKind;
using M = MmsDialogKind;
using S = SmtpDialogKind;
using I = ImageSizeList;
using V = VideoSizeList;

// Model n is row n. A row gives every column up to the two buttons' switches, then only the
// camera and MMS columns where the model differs from the defaults in catalogue.h.
const std::array<ModelInfo, kModelCount + 1> kModels{{
    {.listEntry = "",
     .title = "Vell Tarn",
     .camera = C::Standard,
     .mms = M::Standard,
     .smtp = S::Compact,
     .mmsEnabled = true,
     .smtpEnabled = true,
     .cameraColumns = {.cameraModes = 2, .imageSize = 1}},
    {.listEntry = "Vel B140M",
     .title = "Vell Tarn B140",
     .camera = C::Standard,
     .mms = M::Standard,
     .smtp = S::Compact,
     .mmsEnabled = true,
     .smtpEnabled = false,
     .mmsColumns = {.smsRules = true}},
    {.listEntry = "Vel C140M",
     .title = "Vell Tarn C140",
     .camera = C::C140,
     .mms = M::Extended,
     .smtp = S::Compact,
     .mmsEnabled = true,
     .smtpEnabled = false,
     .cameraColumns = {.imageSizes = I::TwelveFiveTwo,
                       .videoSizes = V::HdFourThree,
                       .videoSize = 1,
                       .sdCycle = true},
     .mmsColumns = {.smsRules = true, .twelveDigits = true}},
    {.listEntry = "Vel B140MG",
     .title = "Vell Tarn B140",
     .camera = C::Standard,
     .mms = M::Standard,
     .smtp = S::Compact,
     .mmsEnabled = true,
     .smtpEnabled = true,
     .mmsColumns = {.smsRules = true}},
    {.listEntry = "Vel C140MG",
     .title = "Vell Tarn C140",
     .camera = C::C140,
     .mms = M::Extended,
     .smtp = S::Full,
     .mmsEnabled = true,
     .smtpEnabled = true,
     .cameraColumns = {.imageSizes = I::TwelveFiveTwo,
                       .videoSizes = V::HdFourThree,
                       .videoSize = 1,
                       .sdCycle = true},
     .mmsColumns = {.smsRules = true, .twelveDigits = true}},
    {.listEntry = "Vel B270MG",
     .title = "Vell Tarn B270",
     .camera = C::Standard,
     .mms = M::Standard,
     .smtp = S::Compact,
     .mmsEnabled = true,
     .smtpEnabled = true,
     .cameraColumns = {.imageSizes = I::TwelveFiveOne, .videoSizes = V::Hd},
     .mmsColumns = {.qvga = false, .smsRules = true}},
    {.listEntry = "Vel B380MG",
     .title = "Vell Tarn B380",
     .camera = C::B380,
     .mms = M::Standard,
     .smtp = S::Compact,
     .mmsEnabled = true,
     .smtpEnabled = true,
     .cameraColumns = {.imageSizes = I::TwelveFiveOne, .videoSizes = V::Hd},
     .mmsColumns = {.qvga = false, .smsRules = true}},
    {.listEntry = "Vel C270MG",
     .title = "Vell Tarn C270",
     .camera = C::C140,
     .mms = M::Extended,
     .smtp = S::Full,
     .mmsEnabled = true,
     .smtpEnabled = true,
     .cameraColumns = {.imageSizes = I::TwelveFiveTwo,
                       .videoSizes = V::HdFourThree,
                       .videoSize = 1,
                       .sdCycle = true},
     .mmsColumns = {.smsRules = true, .twelveDigits = true}},
    {.listEntry = "Vel C380MG",
     .title = "Vell Tarn C380",
     .camera = C::C380,
     .mms = M::Extended,
     .smtp = S::Full,
     .mmsEnabled = true,
     .smtpEnabled = true,
     .cameraColumns = {.imageSizes = I::TwelveFiveTwo,
                       .videoSizes = V::HdFourThree,
                       .videoSize = 1,
                       .sdCycle = true},
     .mmsColumns = {.twelveDigits = true}},
    {.listEntry = "Vel B381MG",
     .title = "Vell Tarn B381",
     .camera = C::B380,
     .mms = M::Standard,
     .smtp = S::Compact,
     .mmsEnabled = true,
     .smtpEnabled = true,
     .cameraColumns = {.imageSizes = I::TwelveFiveOne, .videoSizes = V::Hd, .sidePirOn = false}},
    {.listEntry = "Vel C381MG",
     .title = "Vell Tarn C381",
     .camera = C::C140,
     .mms = M::Extended,
     .smtp = S::Full,
     .mmsEnabled = true,
     .smtpEnabled = true,
     .cameraColumns = {.imageSizes = I::TwelveFiveTwo,
                       .videoSizes = V::HdFourThree,
                       .videoSize = 1,
                       .sidePirOn = false,
                       .sdCycle = true},
     .mmsColumns = {.twelveDigits = true}},
    {.listEntry = "Vel B450A",
     .title = "Vell Tarn B450",
     .camera = C::B450,
     .mms = M::Standard,
     .smtp = S::Compact,
     .mmsEnabled = false,
     .smtpEnabled = false,
     .cameraColumns = {.imageSizes = I::FiveTwelveFourteen,
                       .imageSize = 2,
                       .videoSizes = V::FullHd,
                       .videoSize = 1,
                       .sdCycle = true,
                       .timer1Numbered = true}},
    {.listEntry = "Vel B450WA",
     .title = "Vell Tarn B450",
     .camera = C::B450,
     .mms = M::Standard,
     .smtp = S::Compact,
     .mmsEnabled = false,
     .smtpEnabled = false,
     .cameraColumns = {.imageSizes = I::FiveTwelveFourteen,
                       .imageSize = 2,
                       .videoSizes = V::FullHd,
                       .videoSize = 1,
                       .sdCycle = true,
                       .timer1Numbered = true}},
    {.listEntry = "Vel B450MG",
     .title = "Vell Tarn B450",
     .camera = C::B450,
     .mms = M::Extended,
     .smtp = S::Full,
     .mmsEnabled = true,
     .smtpEnabled = true,
     .cameraColumns = {.imageSizes = I::FiveTwelveOneFourteen,
                       .imageSize = 3,
                       .videoSizes = V::FullHd,
                       .videoSize = 1,
                       .sdCycle = true,
                       .timer1Numbered = true},
     .mmsColumns = {.twelveDigits = true}},
    {.listEntry = "Vel A270",
     .title = "Vell Tarn A270",
     .camera = C::A270,
     .mms = M::Standard,
     .smtp = S::Compact,
     .mmsEnabled = false,
     .smtpEnabled = false,
     .cameraColumns = {.imageSizes = I::ThreeFiveOne, .imageSize = 1, .timer1Numbered = true}},
    {.listEntry = "Vel B140MG-1080P",
     .title = "Vell Tarn B140 1080P",
     .camera = C::Standard,
     .mms = M::Extended,
     .smtp = S::Full,
     .mmsEnabled = true,
     .smtpEnabled = true,
     .cameraColumns = {.imageSize = 1, .videoSizes = V::FullHd, .videoSize = 1, .sdCycle = true},
     .mmsColumns = {.twelveDigits = true}},
    {.listEntry = "Vel B270MG-1080P",
     .title = "Vell Tarn B270 1080P",
     .camera = C::Standard,
     .mms = M::Extended,
     .smtp = S::Full,
     .mmsEnabled = true,
     .smtpEnabled = true,
     .cameraColumns = {.imageSize = 1, .videoSizes = V::FullHd, .videoSize = 1, .sdCycle = true},
     .mmsColumns = {.twelveDigits = true}},
    {.listEntry = "Vel B381MG-1080P",
     .title = "Vell Tarn B381 1080P",
     .camera = C::B450,
     .mms = M::Extended,
     .smtp = S::Full,
     .mmsEnabled = true,
     .smtpEnabled = true,
     .cameraColumns = {.imageSize = 1,
                       .videoSizes = V::FullHd,
                       .videoSize = 1,
                       .sidePirOn = false,
                       .sdCycle = true},
     .mmsColumns = {.phoneOrEmail = true}},
    {.listEntry = "Vel C140M PLUS",
     .title = "Vell Tarn C140 PLUS",
     .camera = C::C140,
     .mms = M::Extended,
     .smtp = S::Compact,
     .mmsEnabled = true,
     .smtpEnabled = false,
     .cameraColumns = {.imageSizes = I::TwelveFiveTwo,
                       .videoSizes = V::HdFourThree,
                       .videoSize = 1,
                       .sdCycle = true},
     .mmsColumns = {.smsRules = true, .twelveDigits = true}},
    {.listEntry = "Vel C140MG PLUS",
     .title = "Vell Tarn C140 PLUS",
     .camera = C::C140,
     .mms = M::Extended,
     .smtp = S::Full,
     .mmsEnabled = true,
     .smtpEnabled = true,
     .cameraColumns = {.imageSizes = I::TwelveFiveTwo,
                       .videoSizes = V::HdFourThree,
                       .videoSize = 1,
                       .sdCycle = true},
     .mmsColumns = {.smsRules = true, .twelveDigits = true}},
}};

// The order is part of the data: the entry at index n is language n + 1, so "Deutsch" at index 2
// is language 3. languageName, chooseLanguagePosition and languageListPosition all count on this
// shift, so moving an entry changes which number its name stands for.
const std::array<const char*, kLanguageCount> kLanguageEntries{
    "Chinese", "English",  "Deutsch",    "Suomi",  "Italiano", "Francais", "Magyar",  "Slovenian",
    "Cesky",   "Japanese", "Lithuanian", "Polish", "Turkiye",  "Ukraine",  "Russian",
};
} // namespace

// Row 0 answers for model 0 and for numbers outside the table, so callers get a usable row without
// checking first. The table has kModelCount + 1 rows, which makes kModelCount itself a valid
// index. The reference points into a constant table and stays valid while the program runs.
const ModelInfo& modelInfo(int model) {
    if (model < 0 || model > kModelCount)
        return kModels[0];
    return kModels[static_cast<size_t>(model)];
}

// Starts at 1 to leave out row 0, so the entry at list index n belongs to model n + 1: index 0 is
// "Vel B140M", which is model 1.
QStringList modelListEntries() {
    QStringList entries;
    for (int model = 1; model <= kModelCount; ++model)
        entries << QString::fromLatin1(kModels[static_cast<size_t>(model)].listEntry);
    return entries;
}

// Only the first position can change its text. It is shown in Chinese characters when the current
// language is Chinese and the system is Chinese too, else it reads "Chinese" from the table. The
// position must lie within 0 and kLanguageCount - 1, because at() throws for others. A negative
// one turns into a huge index and throws as well.
QString languageListEntry(int position, int language, bool chineseSystem) {
    if (position == 0 && language == kLanguageChinese && chineseSystem)
        return QStringLiteral("中文");
    return QString::fromLatin1(kLanguageEntries.at(static_cast<size_t>(position)));
}

// Keeps the table's order, so an index into this list can be passed to chooseLanguagePosition as
// it is. The first entry depends on both arguments, so a list built for one language may show the
// wrong first text after the language changes.
QStringList languageListEntries(int language, bool chineseSystem) {
    QStringList entries;
    for (int position = 0; position < kLanguageCount; ++position)
        entries << languageListEntry(position, language, chineseSystem);
    return entries;
}

// Takes the language number, which counts from 1, not a list position: 3 reads index 2 and gives
// "Deutsch". Numbers outside the table give a null string. Unlike languageListEntry, it gives the
// table's own text for the first language on every system.
QString languageName(int language) {
    if (language < 1 || language > kLanguageCount)
        return QString();
    return QString::fromLatin1(kLanguageEntries[static_cast<size_t>(language - 1)]);
}

LanguageChoice chooseLanguagePosition(int position, bool chineseSystem) {
    // The first position is the one whose result depends on the system. On a system that is not
    // Chinese the language becomes English, yet the flag is true and the last value still says
    // Chinese, so the choice can be told apart from a plain choice of English.
    if (position == 0) {
        const int language = chineseSystem ? kLanguageChinese : kLanguageEnglish;
        return {language, true, kLanguageChinese};
    }
    // Elsewhere both numbers are the position plus one: position 4, "Italiano", gives 5, false and
    // 5. The position is not checked against the table here.
    return {position + 1, false, position + 1};
}

// The way back from a language to its list position. Language 5 gives position 4. The language
// should be at least 1, since 0 would give -1.
int languageListPosition(int language, bool chineseSelected) {
    if (language == kLanguageChinese)
        return 0;
    // English alone is ambiguous, as it can come from the first position on a system that is not
    // Chinese. The flag settles it: when true the list goes back to position 0, which the user
    // picked, and otherwise to position 1.
    if (language == kLanguageEnglish)
        return chineseSelected ? 0 : 1;
    return language - 1;
}

// Drops the leading "Vel ", so "Vel C140M PLUS" becomes "C140M PLUS". An entry without that exact
// start is returned whole. The lookup goes through modelInfo, so a number outside the table reads
// row 0 instead of running past the end.
QString modelShortName(int model) {
    const QString entry = QString::fromLatin1(modelInfo(model).listEntry);
    const QLatin1String maker("Vel ");
    return entry.startsWith(maker) ? entry.mid(maker.size()) : entry;
}

// Accepts a model number, a full list entry or a short name, ignoring spaces around it. The result
// 0 means that no model matched, so callers must test for it before using the number, because
// modelInfo would quietly answer with row 0.
int parseModel(const QString& text) {
    const QString trimmed = text.trimmed();
    bool isNumber = false;
    const int number = trimmed.toInt(&isNumber);
    // Text that reads as a number is settled here and is not tried as a name: "7" gives model 7,
    // while "0" and "-3" give 0. No list entry is made of digits alone, so this hides no name. A
    // number too large for an int fails the conversion and falls through to the names, where it
    // matches nothing.
    if (isNumber)
        return number >= 1 && number <= kModelCount ? number : 0;
    // Starts at 1 so that row 0 cannot match. Whole names are compared, not beginnings, so
    // "b140mg" passes over "B140M" in row 1 and finds model 3. Titles are not compared, as several
    // models share one: models 1 and 3 are both "Vell Tarn B140".
    for (int model = 1; model <= kModelCount; ++model) {
        if (trimmed.compare(QLatin1String(kModels[static_cast<size_t>(model)].listEntry),
                            Qt::CaseInsensitive) == 0 ||
            trimmed.compare(modelShortName(model), Qt::CaseInsensitive) == 0)
            return model;
    }
    return 0;
}
