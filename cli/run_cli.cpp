#include "cli/run_cli.h"

#include "cli/cards_command.h"
#include "cli/console.h"
#include "cli/menu_command.h"
#include "cli/mms_command.h"
#include "cli/models_command.h"
#include "cli/operators_command.h"
#include "cli/readback_command.h"
#include "cli/smtp_command.h"
#include "cli/usage_text.h"

#include <functional>

namespace {
using Command = std::function<Outcome(const QStringList&)>;

const QList<std::pair<QString, Command>>& commands() {
    static const QList<std::pair<QString, Command>> table{
        {QStringLiteral("menu"), runMenuCommand},
        {QStringLiteral("mms"), runMmsCommand},
        {QStringLiteral("smtp"), runSmtpCommand},
        {QStringLiteral("inspect"), runInspectCommand},
        {QStringLiteral("models"), runModelsCommand},
        {QStringLiteral("operators"), runOperatorsCommand},
        {QStringLiteral("cards"), runCardsCommand},
    };
    return table;
}

Outcome dispatch(const QStringList& arguments) {
    if (arguments.isEmpty())
        return usageError(QStringLiteral("name a command\n\n") + generalUsage());
    const QString& first = arguments.constFirst();
    if (first == QLatin1String("--help") || first == QLatin1String("help")) {
        printLine(generalUsage());
        return std::nullopt;
    }
    if (first == QLatin1String("--version")) {
        printLine(versionText());
        return std::nullopt;
    }
    for (const auto& [name, run] : commands()) {
        if (name != first)
            continue;
        const QStringList rest = arguments.mid(1);
        if (rest.contains(QLatin1String("--help")) || rest.contains(QLatin1String("-help"))) {
            printLine(commandUsage(name));
            return std::nullopt;
        }
        return run(rest);
    }
    return usageError(QStringLiteral("unknown command \"%1\"\n\n").arg(first) + generalUsage());
}
} // namespace

int runCli(const QStringList& arguments) {
    const Outcome outcome = dispatch(arguments);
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
