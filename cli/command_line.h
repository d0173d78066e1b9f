// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/failure.h"

#include <QCommandLineParser>
#include <QStringList>

// The options of the commands. Each command declares the ones it takes; an option it does not
// take is a usage error, never silently ignored.
namespace option {
inline const QString model = QStringLiteral("model");
inline const QString out = QStringLiteral("out");
inline const QString factory = QStringLiteral("factory");
inline const QString clock = QStringLiteral("clock");
inline const QString language = QStringLiteral("language");
inline const QString tvMode = QStringLiteral("tv-mode");
inline const QString settings = QStringLiteral("settings");
inline const QString set = QStringLiteral("set");
inline const QString config = QStringLiteral("config");
inline const QString json = QStringLiteral("json");
inline const QString paths = QStringLiteral("paths");
inline const QString eject = QStringLiteral("eject");
inline const QString showSecrets = QStringLiteral("show-secrets");
inline const QString mms = QStringLiteral("mms");
inline const QString gprs = QStringLiteral("gprs");
inline const QString help = QStringLiteral("help");
inline const QString version = QStringLiteral("version");
inline const QString compact = QStringLiteral("compact");
} // namespace option

// An option as the help, the manual page and the shell completion describe it.
struct OptionHelp {
    QString name;
    QString shortName; // "h" for -h; empty when there is none
    QString valueName; // empty for a switch
    QString description;
};

// Every option of the tool, in the order the help lists them.
const QList<OptionHelp>& optionTable();

// What the arguments ask for instead of running the command: help or the version, wherever
// they stand among the options (never taken from an option's value, nor after "--").
enum class InformationRequest { None, Help, Version };
InformationRequest informationRequest(const QStringList& arguments);

// Parses the arguments after the command name with the options `names` (help is always
// taken).
Outcome parseCommandArguments(QCommandLineParser& parser, const QString& command,
                              const QStringList& names, const QStringList& arguments);

Outcome requireOption(const QCommandLineParser& parser, const QString& command,
                      const QString& name);
Outcome refusePositionalArguments(const QCommandLineParser& parser, const QString& command);
