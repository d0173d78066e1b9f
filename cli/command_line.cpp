#include "cli/command_line.h"

#include "app/preference_store.h"

namespace {
struct OptionDefinition {
    QString name;
    QString valueName; // empty for a switch
};

const QList<OptionDefinition>& optionDefinitions() {
    static const QList<OptionDefinition> definitions{
        {option::model, QStringLiteral("M")},
        {option::out, QStringLiteral("DIR")},
        {option::factory, {}},
        {option::clock, QStringLiteral("YYYY-MM-DDTHH:MM:SS")},
        {option::language, QStringLiteral("L")},
        {option::tvMode, QStringLiteral("T")},
        {option::settings, QStringLiteral("FILE.json")},
        {option::set, QStringLiteral("KEY=VALUE")},
        {option::config, QStringLiteral("FILE")},
        {option::json, {}},
        {option::paths, {}},
        {option::eject, {}},
        {option::showSecrets, {}},
        {option::mms, {}},
        {option::gprs, {}},
        {option::help, {}},
    };
    return definitions;
}

QCommandLineOption makeOption(const QString& name) {
    for (const OptionDefinition& definition : optionDefinitions()) {
        if (definition.name == name)
            return definition.valueName.isEmpty()
                       ? QCommandLineOption(name)
                       : QCommandLineOption(name, QString(), definition.valueName);
    }
    Q_UNREACHABLE();
}
} // namespace

Outcome parseCommandArguments(QCommandLineParser& parser, const QString& command,
                              const QStringList& names, const QStringList& arguments) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QString& name : names)
        parser.addOption(makeOption(name));
    parser.addOption(makeOption(option::help));
    if (!parser.parse(QStringList{QStringLiteral("velltarn")} + arguments))
        return usageError(QStringLiteral("%1: %2").arg(command, parser.errorText()));
    // A file named by mistake (a JSON profile instead of --settings) is refused before anything
    // could rewrite it as INI.
    if (names.contains(option::config) && parser.isSet(option::config)) {
        if (auto problem = SettingsPreferenceStore(parser.value(option::config)).fileProblem())
            return usageError(
                QStringLiteral("%1: --config: %2; it is left as it is").arg(command, *problem));
    }
    return std::nullopt;
}

Outcome requireOption(const QCommandLineParser& parser, const QString& command,
                      const QString& name) {
    if (parser.value(name).trimmed().isEmpty())
        return usageError(QStringLiteral("%1: --%2 is required").arg(command, name));
    return std::nullopt;
}

Outcome refusePositionalArguments(const QCommandLineParser& parser, const QString& command) {
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("%1: unexpected argument \"%2\"")
                              .arg(command, parser.positionalArguments().constFirst()));
    return std::nullopt;
}
