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
} // namespace option

// Parses the arguments after the command name with the options `names` (help is always
// taken).
Outcome parseCommandArguments(QCommandLineParser& parser, const QString& command,
                              const QStringList& names, const QStringList& arguments);

Outcome requireOption(const QCommandLineParser& parser, const QString& command,
                      const QString& name);
Outcome refusePositionalArguments(const QCommandLineParser& parser, const QString& command);
