// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/read_command.h"

#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/option_values.h"
#include "cli/path_arguments.h"
#include "cli/read_output.h"
#include "cli/read_paths.h"
#include "common/visible_text.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Carries out the inspect command from its options to the exit code. runInspectCommand checks the
// options first, then inspectPaths turns the arguments into files and reads them all before the
// first result is printed. Each result goes out as text lines or as a JSON object of its own, and
// temporaries found in the named folders follow at the end. One invalid file is enough for the
// command to fail, though the others are still shown.
const QString kCommand = QStringLiteral("inspect");

// Results follow the order of the arguments, and a path given twice is read and listed twice.
QList<InspectedFile> inspectPaths(const QStringList& paths, std::optional<int> model,
                                  const QByteArray& codePage) {
    QList<InspectedFile> files;
    for (const QString& argument : paths) {
        const LocalPath path = pathArgument(argument);
        const QList<LocalPath> found = cameraFilesAt(path);
        // Only a folder can come back empty, since cameraFilesAt returns any other path as it is.
        // The entry made here keeps that folder in the output instead of dropping the argument
        // without a word.
        if (found.isEmpty()) {
            InspectedFile empty;
            empty.path = path.text();
            empty.problem = QStringLiteral("no menu.dat, setup.dat or smtp.dat in this folder");
            files << empty;
        }
        for (const LocalPath& file : found)
            files << inspectFile(file, model, codePage);
    }
    return files;
}

// A temporary file left by a killed write is no camera file and does not make the card
// invalid, but the user should know it is there: it may hold passwords.
void reportLeftovers(const QStringList& paths, std::optional<QJsonDocument::JsonFormat> json) {
    for (const QString& argument : paths) {
        for (const LocalPath& leftover : leftoverTemporariesAt(pathArgument(argument))) {
            const QString note = QStringLiteral("left over from an interrupted write; it may "
                                                "hold passwords; the next write removes it");
            // The "leftover" key lets a script tell this object from those of inspected files,
            // which do not have it.
            if (json)
                printLine(QString::fromUtf8(
                    QJsonDocument(QJsonObject{{QStringLiteral("path"), leftover.text()},
                                              {QStringLiteral("leftover"), true},
                                              {QStringLiteral("note"), note}})
                        .toJson(*json)
                        .trimmed()));
            else
                printLine(QStringLiteral("%1: %2").arg(visibleText(leftover.shown()), note));
        }
    }
}
} // namespace

Outcome runInspectCommand(const QStringList& arguments, const QByteArray& codePage) {
    QCommandLineParser parser;
    if (auto failure = parseCommandArguments(
            parser, kCommand,
            {option::model, option::json, option::compact, option::showSecrets, option::config},
            arguments))
        return failure;
    if (parser.isSet(option::compact) && !parser.isSet(option::json))
        return usageError(QStringLiteral("inspect: --compact goes with --json"));
    if (parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("inspect: name at least one file or folder"));
    // Stays empty without --model, and the readers take that as an unknown model rather than as
    // some default one.
    std::optional<int> model;
    if (parser.isSet(option::model)) {
        int number = 0;
        if (auto failure = readModel(parser.value(option::model), number))
            return failure;
        model = number;
    }
    // Indented by default, as every other command prints JSON; --compact keeps each file's
    // object on one line, for scripts that read the output line by line.
    std::optional<QJsonDocument::JsonFormat> json;
    // One optional answers two questions: empty means text output, otherwise it holds the JSON
    // format. --compact without --json was refused above, so it cannot be lost here.
    if (parser.isSet(option::json))
        json = parser.isSet(option::compact) ? QJsonDocument::Compact : QJsonDocument::Indented;
    const bool showSecrets = parser.isSet(option::showSecrets);
    bool allValid = true;
    for (const InspectedFile& file : inspectPaths(parser.positionalArguments(), model, codePage)) {
        allValid = allValid && file.valid;
        if (json)
            printLine(QString::fromUtf8(
                QJsonDocument(inspectJson(file, showSecrets)).toJson(*json).trimmed()));
        else
            printLine(inspectLines(file, showSecrets).join(QLatin1Char('\n')));
    }
    // Leftovers are listed after the files and do not touch allValid, so they have no effect on
    // the exit code.
    reportLeftovers(parser.positionalArguments(), json);
    // The message is empty because each problem has already been printed with its file; only the
    // exit code is left to report.
    if (!allValid)
        return Failure{ExitCode::InvalidFile, QString()};
    return std::nullopt;
}
