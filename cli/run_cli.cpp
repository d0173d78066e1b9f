// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/run_cli.h"

#include "cli/cards_command.h"
#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/menu_command.h"
#include "cli/mms_command.h"
#include "cli/models_command.h"
#include "cli/operators_command.h"
#include "cli/read_command.h"
#include "cli/smtp_command.h"
#include "cli/usage_text.h"

#include <algorithm>
#include <functional>

namespace {
// A command's arguments and the code page of the texts in the files it writes or reads.
using Command = std::function<Outcome(const QStringList&, const QByteArray&)>;

template <Outcome (*run)(const QStringList&)>
Outcome withoutTexts(const QStringList& arguments, const QByteArray&) {
    return run(arguments);
}

const QList<std::pair<QString, Command>>& commands() {
    static const QList<std::pair<QString, Command>> table{
        {QStringLiteral("menu"), withoutTexts<runMenuCommand>},
        {QStringLiteral("mms"), runMmsCommand},
        {QStringLiteral("smtp"), runSmtpCommand},
        {QStringLiteral("inspect"), runInspectCommand},
        {QStringLiteral("models"), withoutTexts<runModelsCommand>},
        {QStringLiteral("operators"), withoutTexts<runOperatorsCommand>},
        {QStringLiteral("cards"), withoutTexts<runCardsCommand>},
    };
    return table;
}

bool isCommand(const QString& name) {
    return std::any_of(commands().cbegin(), commands().cend(),
                       [&name](const auto& entry) { return entry.first == name; });
}

Outcome dispatch(const QStringList& arguments, const QByteArray& codePage) {
    if (arguments.isEmpty())
        return usageError(QStringLiteral("name a command\n\n") + generalUsage());
    const QString& first = arguments.constFirst();
    const auto command = std::find_if(commands().cbegin(), commands().cend(),
                                      [&first](const auto& entry) { return entry.first == first; });
    const bool helpCommand = first == QLatin1String("help");
    // "velltarn help menu" is "velltarn menu --help"; the version and help options are answered
    // at any level before a command checks its other options, so they never write a file.
    const QStringList rest = arguments.mid(1);
    const InformationRequest request =
        helpCommand ? InformationRequest::Help
                    : informationRequest(command != commands().cend() ? rest : QStringList{first});
    if (request == InformationRequest::Version) {
        printLine(versionText());
        return std::nullopt;
    }
    if (request == InformationRequest::Help) {
        const QString topic = helpCommand                    ? rest.value(0)
                              : command != commands().cend() ? first
                                                             : QString();
        if (topic.isEmpty()) {
            printLine(generalUsage());
            return std::nullopt;
        }
        if (helpCommand && !isCommand(topic))
            return usageError(QStringLiteral("help: unknown command \"%1\"").arg(topic));
        printLine(commandUsage(topic));
        return std::nullopt;
    }
    if (command == commands().cend())
        return usageError(QStringLiteral("unknown command \"%1\"\n\n").arg(first) + generalUsage());
    return command->second(rest, codePage);
}

// A command that succeeded but whose output was lost has not told its caller what it did. A
// command that failed keeps its own code: its reason goes to the error stream.
Outcome withOutputChecked(Outcome outcome) {
    if (outcome)
        return outcome;
    const std::optional<QString> failure = standardOutputFailure();
    if (!failure)
        return std::nullopt;
    return Failure{ExitCode::OutputLost,
                   QStringLiteral("velltarn: what the command printed did not reach standard "
                                  "output (%1); the command itself succeeded, and any file it "
                                  "was to write is written")
                       .arg(*failure)};
}
} // namespace

int runCli(const QStringList& arguments, const QByteArray& codePage) {
    const Outcome outcome = withOutputChecked(dispatch(arguments, codePage));
    if (!outcome)
        return exitStatus(ExitCode::Success);
    if (!outcome->message.isEmpty()) {
        // A refused Generate check shows the dialog's own message and nothing else, so that a
        // script can match it.
        printErrorLine(outcome->code == ExitCode::UsageError
                           ? QStringLiteral("velltarn: %1").arg(outcome->message)
                           : outcome->message);
    }
    return exitStatus(outcome->code);
}
