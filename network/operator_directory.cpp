// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/operator_directory.h"

#include "network/operator_params.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

namespace {

// Answers which countries and operators the dialogs offer, what they are called in an interface
// language, and which network values an operator has. Everything is read from constant tables by
// position, so the order of the rows is part of the data. The MMS functions take a country number,
// the GPRS ones a position in the shorter e-mail list, which countryOfGprsPosition translates when
// a country name is needed. Names come from the tables here, network values from operator_params
// under the same pair of indexes. Arguments out of range give an empty result, a count of 0 or the
// position -1.
constexpr int kLanguageCount = 15;
constexpr int kChineseLanguage = 1;
constexpr int kChinaCountry = 0;

using CountryRow = std::array<const char*, kCountryCount>;
using OperatorRow = std::array<const char*, kMaxOperators>;

// A name's place here, counted from 0, is the country's number. The other country lists, the MMS
// operator rows and operator_params::kMmsRows are read with the same number, so a country inserted
// or moved here has to move in all of them.
constexpr CountryRow kEnglishCountries = {
    "China",    "United States",  "Deutschland",     "United Kingdom",
    "Canada",   "Sweden",         "Slovenia",        "Portugal",
    "Turkey",   "Schweiz",        "Spain",           "Slovakia",
    "Russia",   "Romania",        "Poland",          "Netherlands",
    "Italy",    "Ireland",        "Hungary",         "Greece",
    "France",   "Australia",      "Oesterreich",     "Brazil",
    "Bulgaria", "Croatia",        "Ceska republika", "Denmark",
    "Finland",  "New Zealand",    "Norway",          "South Africa",
    "Egypt",    "Ukraine",        "Lithuania",       "India",
    "Latvia",   "Namibia",        "Estonia",         "Belgium",
    "Cyprus",   "Cayman Islands", "Israel",          "Bosnia and Herzegovina",
};

// Several languages show the English country names with a few of their own.
constexpr CountryRow englishExcept(std::initializer_list<std::pair<int, const char*>> own) {
    // Works on a copy, so the English list stays as it is and countries not named in `own` keep
    // their English name. The rows are built at compile time, where a country number outside the
    // array is an error.
    CountryRow row = kEnglishCountries;
    for (const auto& [country, name] : own) {
        row[country] = name;
    }
    return row;
}

// Each pair is a country number and the name that replaces the English one: 0 is China and 43, the
// last, Bosnia and Herzegovina. In the two lists below, 6 is Slovenia and 42 Israel.
constexpr CountryRow kChineseCountries = englishExcept({{0, "中国"}, {43, "波斯尼亚和黑塞哥维那"}});
constexpr CountryRow kSlovenianCountries = englishExcept({{6, "Slovenija"}});
constexpr CountryRow kUkrainianCountries = englishExcept({{42, "Ізраїль"}});

// A full list takes nothing from the English one, so it needs all 44 names in the same order. The
// static_asserts further down cover the operator tables only; a list that is too short would still
// compile, with null pointers at its end.
constexpr CountryRow kPolishCountries = {
    "Chiny",     "Stany Zjednoczone", "Niemcy",    "Wielka Brytania",
    "Kanada",    "Szwecja",           "Słowenia",  "Portugalia",
    "Turcja",    "Szwajcaria",        "Hiszpania", "Słowacja",
    "Rosja",     "Rumunia",           "Polska",    "Holandia",
    "Włochy",    "Irlandia",          "Węgry",     "Grecja",
    "Francja",   "Australia",         "Austria",   "Brazylia",
    "Bułgaria",  "Chorwacja",         "Czechy",    "Dania",
    "Finlandia", "Nowa Zelandia",     "Norwegia",  "Republika Południowej Afryki",
    "Egipt",     "Ukraina",           "Litwa",     "Indie",
    "Łotwa",     "Namibia",           "Estonia",   "Belgia",
    "Cypr",      "Kajmany",           "Izrael",    "Bośnia i Hercegowina",
};

// Turkish names are written in lower case; Bosnia and Herzegovina keeps its English name.
constexpr CountryRow kTurkishCountries = {
    "çin",
    "amerika birleşik devletleri",
    "almanya",
    "birleşik krallık",
    "kanada",
    "isveç",
    "slovenya",
    "portekiz",
    "türkiye",
    "isviçre",
    "ispanya",
    "slovakya",
    "rusya",
    "romanya",
    "polonya",
    "hollanda",
    "italya",
    "irlanda",
    "macaristan",
    "yunanistan",
    "fransa",
    "avustralya",
    "avusturya",
    "brezilya",
    "bulgaristan",
    "hırvatistan",
    "çek cumhuriyeti",
    "danimarka",
    "finlandiya",
    "yeni zelanda",
    "norveç",
    "güney afrika",
    "mısır",
    "ukrayna",
    "litvanya",
    "hindistan",
    "letonya",
    "namibya",
    "estonya",
    "belçika",
    "kıbrıs",
    "cayman adaları",
    "israil",
    "Bosnia and Herzegovina",
};

constexpr CountryRow kRussianCountries = {
    "Китай",     "США",
    "Германия",  "Великобритания",
    "Канада",    "Швеция",
    "Словения",  "Португалия",
    "Турция",    "Швейцария",
    "Испания",   "Словакия",
    "Россия",    "Румыния",
    "Польша",    "Нидерланды",
    "Италия",    "Ирландия",
    "Венгрия",   "Греция",
    "Франция",   "Австралия",
    "Австрия",   "Бразилия",
    "Болгария",  "Хорватия",
    "Чехия",     "Дания",
    "Финляндия", "Новая Зеландия",
    "Норвегия",  "ЮАР",
    "Египет",    "Украина",
    "Литва",     "Индия",
    "Латвия",    "Намибия",
    "Эстония",   "Бельгия",
    "Кипр",      "Кайманы",
    "Израиль",   "Босния и Герцеговина",
};

// The country list the MMS and e-mail dialogs show, per interface language 1..15. Most languages
// share the English names, so a language points at its list rather than holding its own.
constexpr std::array<const CountryRow*, kLanguageCount> kCountryNames = {
    &kChineseCountries,   // Chinese
    &kEnglishCountries,   // English
    &kEnglishCountries,   // Deutsch
    &kEnglishCountries,   // Suomi
    &kEnglishCountries,   // Italiano
    &kEnglishCountries,   // Francais
    &kEnglishCountries,   // Magyar
    &kSlovenianCountries, // Slovenian
    &kEnglishCountries,   // Cesky
    &kEnglishCountries,   // Japanese
    &kEnglishCountries,   // Lithuanian
    &kPolishCountries,    // Polish
    &kTurkishCountries,   // Turkiye
    &kUkrainianCountries, // Ukraine
    &kRussianCountries,   // Russian
};

// The operators the MMS dialog offers for each country, in the order of its operator list; the
// index chosen there is the one setup.dat stores. A country's operators end at the first empty
// slot, so the rows can keep one fixed width.
constexpr std::array<OperatorRow, kCountryCount> kMmsOperatorNames = {{
    {"China Mobile", "China Unicom"},
    {"T-Mobile", "AT&T"},
    {"Vodafone", "T-Mobile", "E-Plus", "O2"},
    {"Vodafone", "O2", "O2 Payandgo", "Orange", "3", "Virgin", "Vodafone Prepay", "BT Mobile",
     "ASDA Mobile"},
    {"Fido", "Rogers"},
    {"Telenor", "Telia", "Tele2 "},
    {"Mobitel", "Izi Mobil", "Si Mobil", "Bob", "Telemach"},
    {"Optimus", "Vodafone", "MEO"},
    {"Avea", "Turkcell"},
    {"Orange", "Sunrise", "Swisscom"},
    {"Orange", "Vodafone", "Telstra", "Movistar"},
    {"T-Mobile", "Orange", "O2"},
    {"Мегафон", "Билайн", "МТС", "Tele2"},
    {"Orange", "Telekom", "Vodafone"},
    {"ERA", "Orange", "Plus", "Heyah", "Play"},
    {"T-Mobile", "Vodafone"},
    {"TIM", "Vodafone", "WIND", "TRE"},
    {"Meteor", "Vodafone"},
    {"T-Mobile", "Vodafone"},
    {"T-Cosmote", "Vodafone"},
    {"Bouygues", "Orange", "SFR", "Free"},
    {"Optus", "Telstra", "Mic1", "Vodafone", "Three", "Virgin"},
    {"A1", "T-Mobile"},
    {"Brazil Telecom", "Claro"},
    {"M-tel", "Vivacom", "Telenor"},
    {"VIPNet", "T-mobile HR"},
    {"Eurotel", "O2", "T-Mobile", "Vodafone"},
    {"Sonofon", "TDC", "Telia"},
    {"Alands", "DNA", "Sonera", "Elisa"},
    {"Vodafone"},
    {"Teila N", "Telenor", "Onecall", "Tele2", "NetworkNorway", "Chess"},
    {"Cell C", "Virgin", "MTN", "Vodacom"},
    {"MobilNil", "Vodafone"},
    {"KiyvStar", "MTS", "LIFE", "Beeline UA", "UMC Ukraine", "Vodafone-MTS"},
    {"Omnitel", "Omnitel Ezio", "Tele2 Pildyk", "Bite"},
    {"Idea", "CellOne", "BPL", "Airtel", "VodaFone"},
    {"Okarte", "Zelta zivtina", "BITE Latvia"},
    {"MTC"},
    {"EMT", "ELISA", "TELE2", "Telia"},
    {"Proximus", "Mobistar", "Base"},
    {"Cyta"},
    {"Digicel"},
    {"Golan Telecom"},
    {"BH TELECOM", "M TEL", "ERONET"},
}};

// The operators the e-mail dialog offers, by its own country position: its country list leaves
// out the Cayman Islands, so from there on its positions are one less than the MMS dialog's. Some
// countries offer other operators here than for MMS.
constexpr std::array<OperatorRow, kGprsCountryCount> kGprsOperatorNames = {{
    {"China Mobile", "China Unicom"},
    {"T-Mobile", "AT&T"},
    {"Vodafone", "T-Mobile", "E-Plus", "O2"},
    {"Vodafone", "O2", "T-Mobile", "Orange", "3", "Virgin", "Tesco Mobile", "ASDA Mobile"},
    {"Fido", "Rogers"},
    {"Telenor", "Telia", "Tele2"},
    {"Mobitel", "Simobil", "izimobil", "Bob", "Telemach"},
    {"Optimus", "Vodafone", "MEO"},
    {"Avea", "Turkcell"},
    {"Orange", "Sunrise", "Swisscom"},
    {"Amena", "Vodafone", "Telefonica", "Orange"},
    {"T-Mobile", "Orange", "O2"},
    {"Мегафон", "Билайн", "МТС", "Tele2"},
    {"Orange"},
    {"ERA", "Orange"},
    {"T-Mobile", "Vodafone"},
    {"TIM", "Vodafone", "WIND", "TRE"},
    {"Meteor", "Vodafone"},
    {"Pannon (contract)", "Vodafone", "T-Mobile"},
    {"T-Cosmote", "Vodafone"},
    {"Bouygues", "Orange"},
    {"Optus", "Telstra", "Vodafone", "Three", "Virgin"},
    {"A1", "T-Mobile"},
    {"Brazil Telecom", "Claro"},
    {"M-tel", "Vivacom", "Telenor"},
    {"VIPNet"},
    {"Eurotel", "O2", "T-Mobile", "Vodafone"},
    {"TDC", "Telia"},
    {"Radiolinja", "DNA", "Sonera", "Elisa"},
    {"Vodafone"},
    {"Teila N", "Telenor", "Tele2", "NetworkNorway"},
    {"Cell C", "Vodacom", "MTN"},
    {"MobilNil", "Vodafone"},
    {"KiyvStar", "MTS", "LIFE", "Beeline UA", "Vodafone-MTS"},
    {"Omnitel", "Bite"},
    {"Idea", "BPL", "Airtel", "VodaFone"},
    {"LMT"},
    {"MTC"},
    {"EMT", "ELISA", "TELE2", "Telia"},
    {"Proximus", "Mobistar", "Base"},
    {"Cyta"},
    {"Golan Telecom"},
    {"BH TELECOM", "M TEL", "ERONET"},
}};

// China's operators as a Chinese user knows them; the parameters stay those of the English rows.
constexpr std::array<const char*, 2> kChinaOperatorsInChinese = {"中国移动", "中国联通"};

// What the single country and operator entry of Manual mode reads, per interface language 1..15.
constexpr std::array<const char*, kLanguageCount> kOtherEntryNames = {
    "其他",    "Other",  "Andere", "Muut", "Altri", "Autres", "egyéb",  "Ostalo",
    "ostatní", "その他", "kitas",  "Inne", "Diğer", "Інші",   "другое",
};

// Slots a row leaves out are null, so the position of the first null is the count: Germany's four
// MMS operators fill slots 0 to 3 and the search stops at 4. A row without a null would give
// kMaxOperators.
constexpr int operatorCount(const OperatorRow& names) {
    return static_cast<int>(std::ranges::find(names, nullptr) - names.begin());
}

// Every country offers at least one operator, and a full row would leave no terminating slot.
constexpr bool countsInRange(const auto& rows) {
    // The upper bound is strict to keep one null slot in each row: the nine MMS operators of the
    // United Kingdom need kMaxOperators to be at least 10.
    return std::ranges::all_of(rows, [](const OperatorRow& names) {
        const int count = operatorCount(names);
        return count >= 1 && count < kMaxOperators;
    });
}
// This also catches a forgotten country. If a row is left out, the table's last row stays all
// null, its count is 0 and the build stops.
static_assert(countsInRange(kMmsOperatorNames));
static_assert(countsInRange(kGprsOperatorNames));

// Languages count from 1, unlike countries and operators, so the per-language tables are read at
// language - 1.
bool isLanguage(int language) {
    return language >= 1 && language <= kLanguageCount;
}

bool isCountry(int country) {
    return country >= 0 && country < kCountryCount;
}

bool isGprsPosition(int gprsPosition) {
    return gprsPosition >= 0 && gprsPosition < kGprsCountryCount;
}

// The tables hold UTF-8, which the Cyrillic, Chinese and accented names depend on. A null pointer
// gives an empty string.
QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Shared by both dialogs: `names` is the row of the dialog's own table and bounds `op`. `country`
// is always the MMS country number and serves only to recognise China.
QString operatorName(int language, int country, const OperatorRow& names, int op) {
    if (!isLanguage(language) || op < 0 || op >= operatorCount(names)) {
        return {};
    }
    // `op` has been checked against the row in `names`, and both tables list two operators for
    // China, as many as there are Chinese names. An operator added to either China row needs a
    // Chinese name too.
    if (language == kChineseLanguage && country == kChinaCountry) {
        return text(kChinaOperatorsInChinese[op]);
    }
    return text(names[op]);
}

} // namespace

QString countryName(int language, int country) {
    if (!isLanguage(language) || !isCountry(country)) {
        return {};
    }
    // The language picks a pointer to a list, the country an entry in it: language 12 and country
    // 4 give entry 11, the Polish list, and there "Kanada".
    return text((*kCountryNames[language - 1])[country]);
}

int countryOfGprsPosition(int gprsPosition) {
    // -1 is no valid country either, so countryName given this result returns an empty string.
    if (!isGprsPosition(gprsPosition)) {
        return -1;
    }
    // The Cayman Islands are number 41 in the country lists, so position 40 stays 40 (Cyprus)
    // while 41 becomes 42 (Israel) and 42 becomes 43.
    return gprsPosition < kCaymanIslandsCountry ? gprsPosition : gprsPosition + 1;
}

// The 0 for an unknown country lets callers use the count as their only check: a loop up to it
// does not run, and no operator index is below it.
int mmsOperatorCount(int country) {
    return isCountry(country) ? operatorCount(kMmsOperatorNames[country]) : 0;
}

QString mmsOperatorName(int language, int country, int op) {
    // Checked before the call because the table row is picked here, and operatorName does not test
    // the country itself.
    if (!isCountry(country)) {
        return {};
    }
    return operatorName(language, country, kMmsOperatorNames[country], op);
}

MmsOperatorEntry mmsOperatorParams(int country, int op) {
    // This covers the country as well: an unknown one has 0 operators, so every `op` is refused
    // before kMmsRows is read.
    if (op < 0 || op >= mmsOperatorCount(country)) {
        return {};
    }
    // Uses the same country and operator indexes as kMmsOperatorNames, so the two tables must list
    // their operators in the same order, or a name would come with another operator's values.
    const operator_params::MmsRow& row = operator_params::kMmsRows[country][op];
    // Filled by position, and all six values are strings: the order has to follow the members of
    // MmsOperatorEntry, since the compiler would not notice two that are swapped.
    return {text(row.url),  text(row.apn),     text(row.gateway),
            text(row.port), text(row.account), text(row.password)};
}

int gprsOperatorCount(int gprsPosition) {
    return isGprsPosition(gprsPosition) ? operatorCount(kGprsOperatorNames[gprsPosition]) : 0;
}

QString gprsOperatorName(int language, int gprsPosition, int op) {
    if (!isGprsPosition(gprsPosition)) {
        return {};
    }
    // Two numberings meet here: the operator row is picked by the e-mail position, the country by
    // its translated number. Position 41 reads the "Golan Telecom" row and passes country 42,
    // Israel.
    return operatorName(language, countryOfGprsPosition(gprsPosition),
                        kGprsOperatorNames[gprsPosition], op);
}

GprsOperatorEntry gprsOperatorParams(int gprsPosition, int op) {
    if (op < 0 || op >= gprsOperatorCount(gprsPosition)) {
        return {};
    }
    // kGprsRows follows the e-mail positions, as kGprsOperatorNames does, so the position is used
    // untranslated. With a country number, the rows from the Cayman Islands on would be off by
    // one.
    const operator_params::GprsRow& row = operator_params::kGprsRows[gprsPosition][op];
    return {text(row.apn), text(row.account), text(row.password)};
}

QString otherEntryName(int language) {
    return isLanguage(language) ? text(kOtherEntryNames[language - 1]) : QString();
}

QStringList mmsCountryList(int language) {
    QStringList names;
    // Without this test an unknown language would give 44 empty names instead of an empty list. An
    // entry's index in the list is its country number.
    if (isLanguage(language)) {
        for (int country = 0; country < kCountryCount; ++country) {
            names.append(countryName(language, country));
        }
    }
    return names;
}

QStringList gprsCountryList(int language) {
    QStringList names;
    if (isLanguage(language)) {
        // Runs over the 43 e-mail positions, so an entry's index is what gprsOperatorList and
        // gprsOperatorParams expect, not a country number.
        for (int position = 0; position < kGprsCountryCount; ++position) {
            names.append(countryName(language, countryOfGprsPosition(position)));
        }
    }
    return names;
}

QStringList mmsOperatorList(int language, int country) {
    QStringList names;
    if (isLanguage(language)) {
        // An unknown country has a count of 0 and ends as an empty list. The index of an entry is
        // the `op` that mmsOperatorParams takes.
        for (int op = 0; op < mmsOperatorCount(country); ++op) {
            names.append(mmsOperatorName(language, country, op));
        }
    }
    return names;
}

QStringList gprsOperatorList(int language, int gprsPosition) {
    QStringList names;
    if (isLanguage(language)) {
        // Takes the e-mail position throughout; gprsOperatorName translates it where the country
        // matters.
        for (int op = 0; op < gprsOperatorCount(gprsPosition); ++op) {
            names.append(gprsOperatorName(language, gprsPosition, op));
        }
    }
    return names;
}
