// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The built-in directory of mobile networks: 44 countries, and over them two independent
// operator directories, MMS (six parameters each) and GPRS (three each). The dialogs show only
// country and operator names; the parameters are copied into the files in Auto mode.

inline constexpr int kCountryCount = 44;     // MMS country list, index = country index
inline constexpr int kGprsCountryCount = 43; // e-mail country list, without "Cayman Islands"
inline constexpr int kMaxOperators = 10;
inline constexpr int kCaymanIslandsCountry = 41;

struct MmsOperatorEntry {
    QString url;
    QString apn;
    QString gateway;
    QString port;
    QString account;
    QString password;
};

struct GprsOperatorEntry {
    QString apn;
    QString account;
    QString password;
};

// Country name of `country` 0..43 in language 1..15 (CountryNames).
QString countryName(int language, int country);

// The country index 0..43 of GPRS country position 0..42 (Cayman Islands has no GPRS position).
int countryOfGprsPosition(int gprsPosition);

int mmsOperatorCount(int country);
// Display name; China's two operators read "中国移动", "中国联通" under Chinese (language 1).
QString mmsOperatorName(int language, int country, int op);
MmsOperatorEntry mmsOperatorParams(int country, int op);

int gprsOperatorCount(int gprsPosition);
QString gprsOperatorName(int language, int gprsPosition, int op);
GprsOperatorEntry gprsOperatorParams(int gprsPosition, int op);

// The single country and operator entry of Manual mode ("Other", "其他", "Andere", ...).
QString otherEntryName(int language);

// Convenience lists as the dialogs fill them.
QStringList mmsCountryList(int language);  // 44 names
QStringList gprsCountryList(int language); // 43 names
QStringList mmsOperatorList(int language, int country);
QStringList gprsOperatorList(int language, int gprsPosition);
