// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include "cli/path_arguments.h"
#include "cli/settings_arguments.h"
#include "cli/shell_examples.h"
#include "common/preference_store.h"

#include <QFile>
#include <algorithm>

namespace {
// Holds the table of the tool's options and reads a command's arguments by it. informationRequest
// scans the raw arguments for help or the version without a parser, while parseCommandArguments
// declares a command's options on the caller's QCommandLineParser, parses, and checks the --config
// file. Both look options up through findOption, so the table alone decides which of them take a
// value. requireOption and refusePositionalArguments read the same parser afterwards and need a
// parse that succeeded.
QString optionWord(const QString& argument) {
    // Both "--name" and "-name" are the long option (single-dash words are read as long
    // options); "--name=value" carries its value along.
    QString word = argument;
    if (word.startsWith(QLatin1String("--")))
        word.remove(0, 2);
    else if (word.startsWith(QLatin1Char('-')))
        word.remove(0, 1);
    else
        return QString();
    return word;
}

// Takes the word without its dashes and compares case, so "V" is the version and "v" is unknown.
// Most options have an empty short name, which must not match an empty word. The pointer leads
// into the static table and stays valid.
const OptionHelp* findOption(const QString& word) {
    for (const OptionHelp& definition : optionTable()) {
        if (definition.name == word ||
            (!definition.shortName.isEmpty() && definition.shortName == word))
            return &definition;
    }
    return nullptr;
}

// optionTable() must have a row for `name`, as the result is dereferenced at once; a new constant
// in the option namespace needs its row before a command can declare it.
QCommandLineOption makeOption(const QString& name) {
    const OptionHelp* definition = findOption(name);
    Q_ASSERT(definition);
    // Only the long name is declared, so the parser does not know -h or -V. informationRequest
    // does, and has to be asked before parsing for them to be answered.
    return definition->valueName.isEmpty()
               ? QCommandLineOption(name)
               : QCommandLineOption(name, QString(), definition->valueName);
}
} // namespace

// Built on the first call and kept until the program ends. An empty valueName makes a row a
// switch, both for the parser and for informationRequest; if it were wrong, the scan would skip an
// option or read a value as one.
const QList<OptionHelp>& optionTable() {
    static const QList<OptionHelp> table{
        {option::model,
         {},
         QStringLiteral("M"),
         QStringLiteral("the camera: its number 1..19 or its name as the set-up program lists it "
                        "(\"Vel C140MG\") or without \"Vel \" (C140MG), in any case; velltarn "
                        "models lists them")},
        {option::out,
         {},
         QStringLiteral("DIR"),
         QStringLiteral("the card folder, normally the root of the SD card; \"card\" means the "
                        "one card in the card readers (a folder named card is %1)")
             .arg(shellExamples().folderNamedCard)},
        {option::factory,
         {},
         {},
         QStringLiteral("menu only: write what the dialog's Default button writes, the command "
                        "that resets the camera to factory settings")},
        {option::clock,
         {},
         QStringLiteral("YYYY-MM-DDTHH:MM:SS"),
         QStringLiteral("menu only: the camera clock to write; default: now")},
        {option::language,
         {},
         QStringLiteral("L"),
         QStringLiteral("the camera language 1..15 (1 Chinese, 2 English, 3 German, 4 Finnish, "
                        "5 Italian, 6 French, 7 Hungarian, 8 Slovenian, 9 Czech, 10 Japanese, "
                        "11 Lithuanian, 12 Polish, 13 Turkish, 14 Ukrainian, 15 Russian); "
                        "default: the one the --settings file names, else the set-up "
                        "program's language")},
        {option::tvMode,
         {},
         QStringLiteral("T"),
         QStringLiteral("the display-mode value 0..255; default: the set-up program's")},
        {option::settings,
         {},
         QStringLiteral("FILE.json"),
         QStringLiteral("one JSON object of KEY: VALUE pairs, such as a profile saved from the "
                        "set-up program; applied before --set. A profile's \"language\" is the "
                        "camera language its window wrote")},
        {option::set,
         {},
         QStringLiteral("KEY=VALUE"),
         QStringLiteral("one setting; may be given many times, applied in order, a later value "
                        "for the same key wins")},
        {option::config,
         {},
         QStringLiteral("FILE"),
         QStringLiteral("use the preferences in this INI file instead of the set-up program's")},
        {option::json, {}, {}, QStringLiteral("print JSON instead of text")},
        {option::paths,
         {},
         {},
         QStringLiteral("cards only: print only the card folders, one per line, for a loop over "
                        "the cards")},
        {option::eject,
         {},
         {},
         QStringLiteral("once the file is written, eject the card in DIR (one `velltarn cards` "
                        "lists) so it can be removed")},
        {option::compact,
         {},
         {},
         QStringLiteral("inspect only, with --json: one JSON object per file and line")},
        {option::showSecrets, {}, {}, QStringLiteral("show passwords instead of ********")},
        {option::mms, {}, {}, QStringLiteral("operators only: the MMS dialog's table")},
        {option::gprs, {}, {}, QStringLiteral("operators only: the e-mail dialog's table")},
        {option::help,
         QStringLiteral("h"),
         {},
         QStringLiteral("print the help (after a command: that command's help) and exit")},
        {option::version, QStringLiteral("V"), {}, QStringLiteral("print the version and exit")},
    };
    return table;
}

// Works without a parser, so help is found even among arguments that would not parse. The first
// request wins: `--version --help` gives Version.
InformationRequest informationRequest(const QStringList& arguments) {
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments.at(index);
        if (argument == QLatin1String("--"))
            break;
        const QString word = optionWord(argument);
        // An empty word is a plain argument or a lone "-". A word with "=" brings its value along,
        // so the next argument must not be skipped: in `--out=card --help` the first is passed
        // over and the second gives Help.
        if (word.isEmpty() || word.contains(QLatin1Char('=')))
            continue;
        const OptionHelp* definition = findOption(word);
        // Left for the parser to refuse. Whether an unknown option takes a value cannot be told,
        // so the next argument is looked at as usual.
        if (!definition)
            continue;
        if (definition->name == option::help)
            return InformationRequest::Help;
        if (definition->name == option::version)
            return InformationRequest::Version;
        // In `--set --help` the second word is the value of --set: the index steps over it and the
        // result is None.
        if (!definition->valueName.isEmpty())
            ++index; // the option's value, whatever it reads
    }
    return InformationRequest::None;
}

Outcome parseCommandArguments(QCommandLineParser& parser, const QString& command,
                              const QStringList& names, const QStringList& arguments) {
    // Reads "-json" as --json and not as the four short options j, s, o and n, which agrees with
    // optionWord.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QString& name : names)
        parser.addOption(makeOption(name));
    // Added here for each command, so `names` must leave it out: Qt refuses an option name
    // declared twice.
    parser.addOption(makeOption(option::help));
    // parse() takes the first entry for the program's name and skips it; without one in front, the
    // command's first argument would be lost. Unlike process(), it reports an error by its result
    // and does not end the program, so the error can be returned as an Outcome.
    if (!parser.parse(QStringList{QStringLiteral("velltarn")} + arguments))
        return usageError(QStringLiteral("%1: %2").arg(command, parser.errorText()));
    // A file named by mistake (a JSON profile instead of --settings) is refused before anything
    // could rewrite it as INI.
    if (names.contains(option::config) && parser.isSet(option::config)) {
        // The preference store takes a file name as text. A name whose bytes are no valid text
        // would reach the disk as another name, so another file would be created or rewritten.
        const LocalPath config = pathArgument(parser.value(option::config));
        // The test is a round trip: the text, encoded again for the file system, has to give the
        // very bytes of the argument.
        if (QFile::encodeName(config.text()) != config.bytes())
            return usageError(QStringLiteral("%1: --config: the file name is not valid text in the "
                                             "system's encoding; give a file whose name is")
                                  .arg(command));
        if (auto problem = SettingsPreferenceStore(parser.value(option::config)).fileProblem())
            return usageError(
                QStringLiteral("%1: --config: %2; it is left as it is").arg(command, *problem));
    }
    return std::nullopt;
}

Outcome requireOption(const QCommandLineParser& parser, const QString& command,
                      const QString& name) {
    // Tests the value and not isSet, so an option given as "" or as blanks is refused like a
    // missing one. Only the test trims; the caller still reads the value as typed.
    if (parser.value(name).trimmed().isEmpty())
        return usageError(QStringLiteral("%1: --%2 is required").arg(command, name));
    return std::nullopt;
}

Outcome refusePositionalArguments(const QCommandLineParser& parser, const QString& command) {
    // "--set sender-password Secret" leaves the password as a stray argument: the --set without
    // "=" is the mistake to name, and the stray argument is not repeated.
    if (parser.optionNames().contains(option::set)) {
        // Read only when --set was given, since a command need not declare it and Qt warns when
        // asked for the values of an undeclared option.
        const QStringList sets = parser.values(option::set);
        // For `--set a=1 --set sender-password Secret` the values are "a=1" and "sender-password";
        // the second has no "=", so the fixed text is returned and "Secret" is not shown. A bare
        // `--set KEY` with nothing after it is caught here too.
        if (std::any_of(sets.cbegin(), sets.cend(),
                        [](const QString& set) { return !set.contains(QLatin1Char('=')); }))
            return usageError(kSetWithoutValue);
    }
    // Has to stay after the --set test, because this message quotes the argument. With several
    // stray arguments only the first is named.
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("%1: unexpected argument \"%2\"")
                              .arg(command, parser.positionalArguments().constFirst()));
    return std::nullopt;
}
