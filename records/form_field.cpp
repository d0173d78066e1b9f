// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/form_field.h"

#include "common/text_table.h"
#include "network/operator_directory.h"
#include "records/record_rules.h"

// Gives a list field's entries in index order, since forms store a position and not a text.
// `country` matters to the operator sources alone, and its numbering follows the source: a country
// index for MMS, a GPRS position for e-mail. The two part at index 41, which GPRS leaves out.
QStringList listOptions(OptionSource source, const char* options, int language, int country) {
    switch (source) {
    case OptionSource::TextTable:
        return localOptions(QString::fromLatin1(options), language);
    case OptionSource::HourList: {
        QStringList hours;
        for (int hour = 0; hour < kRemoteControlOff; ++hour)
            hours << QString::number(hour);
        // Added after the hours, so its index equals kRemoteControlOff; valueHint relies on it
        // being last.
        return hours << localText(QString::fromLatin1(options), language);
    }
    case OptionSource::Untranslated:
        return QString::fromLatin1(options).split(QLatin1Char('|'));
    case OptionSource::MmsCountries:
        return mmsCountryList(language);
    case OptionSource::MmsOperators:
        return mmsOperatorList(language, country);
    case OptionSource::GprsCountries:
        return gprsCountryList(language);
    case OptionSource::GprsOperators:
        return gprsOperatorList(language, country);
    // These give an empty list here, so size() - 1 of it is -1, not a usable index.
    case OptionSource::None:
    case OptionSource::StatusList:
    case OptionSource::CameraModes:
    case OptionSource::ImageSizes:
    case OptionSource::VideoSizes:
    case OptionSource::SerialCharacters:
        break;
    }
    return {};
}

bool isCountryList(OptionSource source) {
    return source == OptionSource::MmsCountries || source == OptionSource::GprsCountries;
}

bool isOperatorList(OptionSource source) {
    return source == OptionSource::MmsOperators || source == OptionSource::GprsOperators;
}

bool isNetworkList(OptionSource source) {
    return isCountryList(source) || isOperatorList(source);
}
