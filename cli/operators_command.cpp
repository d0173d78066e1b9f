// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/operators_command.h"

#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/option_values.h"
#include "cli/stored_defaults.h"
#include "common/catalogue.h"
#include "common/named_value.h"
#include "network/operator_directory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString kCommand = QStringLiteral("operators");
// The mask has a fixed length, so it does not give away how long the password is.
const QString kMask = QStringLiteral("********");

// The shape that both directories are brought into, so that one pair of output functions serves
// them. An MMS entry has six values and a GPRS entry three.
struct OperatorRow {
    QString name;
    QList<NamedValue> values; // in the order of the directory entry
};

// A country's place in the list is the index that the output shows, so rows must be added in
// directory order and none left out.
struct CountryRow {
    QString name;
    QList<OperatorRow> operators;
};

// An empty password stays empty even when secrets are hidden, so the output still tells an
// operator without a password from one whose password is masked.
QString shownPassword(const QString& password, bool showSecrets) {
    return showSecrets || password.isEmpty() ? password : kMask;
}

QList<CountryRow> mmsDirectory(int language, bool showSecrets) {
    QList<CountryRow> countries;
    for (int country = 0; country < kCountryCount; ++country) {
        CountryRow row{countryName(language, country), {}};
        for (int op = 0; op < mmsOperatorCount(country); ++op) {
            const MmsOperatorEntry entry = mmsOperatorParams(country, op);
            row.operators.append(
                {mmsOperatorName(language, country, op),
                 {{QStringLiteral("url"), entry.url},
                  {QStringLiteral("apn"), entry.apn},
                  {QStringLiteral("gateway"), entry.gateway},
                  {QStringLiteral("port"), entry.port},
                  {QStringLiteral("account"), entry.account},
                  {QStringLiteral("password"), shownPassword(entry.password, showSecrets)}}});
        }
        // Added even when it has no operators; skipping it would shift the index of every country
        // after it.
        countries.append(row);
    }
    return countries;
}

// The GPRS directory has its own numbering of countries. Operators are looked up by that position,
// while the name needs the general country number, which countryOfGprsPosition supplies. The index
// shown is the GPRS position, so it need not equal the index the same country has in the MMS
// output.
QList<CountryRow> gprsDirectory(int language, bool showSecrets) {
    QList<CountryRow> countries;
    for (int position = 0; position < kGprsCountryCount; ++position) {
        CountryRow row{countryName(language, countryOfGprsPosition(position)), {}};
        for (int op = 0; op < gprsOperatorCount(position); ++op) {
            const GprsOperatorEntry entry = gprsOperatorParams(position, op);
            row.operators.append(
                {gprsOperatorName(language, position, op),
                 {{QStringLiteral("apn"), entry.apn},
                  {QStringLiteral("account"), entry.account},
                  {QStringLiteral("password"), shownPassword(entry.password, showSecrets)}}});
        }
        countries.append(row);
    }
    return countries;
}

QJsonArray directoryJson(const QList<CountryRow>& countries) {
    QJsonArray array;
    for (int country = 0; country < countries.size(); ++country) {
        QJsonArray operators;
        for (int operatorIndex = 0; operatorIndex < countries[country].operators.size();
             ++operatorIndex) {
            const OperatorRow& row = countries[country].operators[operatorIndex];
            QJsonObject entry{{QStringLiteral("index"), operatorIndex},
                              {QStringLiteral("name"), row.name}};
            // The value names must differ from "index" and "name", since insert() replaces an
            // existing key. QJsonObject keeps its keys sorted, so the order of the directory entry
            // survives in the text output but not here.
            for (const auto& [key, value] : row.values)
                entry.insert(key, value);
            operators.append(entry);
        }
        array.append(QJsonObject{{QStringLiteral("index"), country},
                                 {QStringLiteral("name"), countries[country].name},
                                 {QStringLiteral("operators"), operators}});
    }
    return array;
}

// Prints a line for each country and an indented line for each of its operators, numbered from 0
// as in the JSON. A value that is empty still appears, as in "port=", so every operator of a
// directory shows the same set of names.
void printDirectory(const QList<CountryRow>& countries) {
    for (int country = 0; country < countries.size(); ++country) {
        printLine(QStringLiteral("%1  %2").arg(country, 2).arg(countries[country].name));
        for (int operatorIndex = 0; operatorIndex < countries[country].operators.size();
             ++operatorIndex) {
            const OperatorRow& row = countries[country].operators[operatorIndex];
            QStringList values;
            for (const auto& [key, value] : row.values)
                values << QStringLiteral("%1=%2").arg(key, value);
            printLine(QStringLiteral("      %1  %2  %3")
                          .arg(operatorIndex)
                          .arg(row.name, -18)
                          .arg(values.join(QLatin1Char(' '))));
        }
    }
}
} // namespace

Outcome runOperatorsCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    if (auto failure = parseCommandArguments(parser, kCommand,
                                             {option::mms, option::gprs, option::language,
                                              option::json, option::showSecrets, option::config},
                                             arguments))
        return failure;
    if (auto failure = refusePositionalArguments(parser, kCommand))
        return failure;
    // The two flags are equal when both are given and when neither is, so one comparison refuses
    // both cases.
    if (parser.isSet(option::mms) == parser.isSet(option::gprs))
        return usageError(QStringLiteral("operators: give exactly one of --mms and --gprs"));
    int language = 0;
    if (parser.isSet(option::language)) {
        if (auto failure = readLanguage(parser.value(option::language), language))
            return failure;
    } else {
        // The preferences are consulted just when --language is absent; a language given on the
        // command line takes precedence over the stored one.
        language = CommandPreferences(parser.value(option::config)).defaults().interfaceLanguage;
    }
    const bool showSecrets = parser.isSet(option::showSecrets);
    // Passwords are masked while the rows are built, so both output forms below get rows that
    // already follow --show-secrets and need no check of their own.
    const QList<CountryRow> countries = parser.isSet(option::mms)
                                            ? mmsDirectory(language, showSecrets)
                                            : gprsDirectory(language, showSecrets);
    if (parser.isSet(option::json))
        printLine(QString::fromUtf8(
                      QJsonDocument(directoryJson(countries)).toJson(QJsonDocument::Indented))
                      .trimmed());
    else
        printDirectory(countries);
    return std::nullopt;
}
