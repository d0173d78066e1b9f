// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/usage_text.h"

#include "camera/camera_keys.h"
#include "cli/command_line.h"
#include "cli/shell_examples.h"
#include "mms/mms_keys.h"
#include "smtp/smtp_keys.h"

#include <functional>

namespace {
// Printed only in the help of a command that has keys; the general usage leaves it out.
const QString kSettingsText = QStringLiteral(
    "--settings FILE.json holds one object of KEY: VALUE and is applied before --set.\n"
    "Values are the English texts of the dialog's lists, without regard to case.\n");

// Shared by the general usage and the help of commands with keys. Its line breaks are printed as
// they stand, so an edited line has to be wrapped by hand.
const QString kDefaultsText = QStringLiteral(
    "Language and display mode default to the stored preferences of the set-up program;\n"
    "--config FILE uses the preferences in that INI file instead.\n");

// Makes one help row per key by trying the key's `offered` test on a draft of each model that has
// the module. If models 1, 2 and 4 have it and a key is offered for 1 and 4, the row lists 1 and 4
// and `everyModel` is false.
template <typename Draft>
QList<KeyHelp> keysOf(const QList<SettingKey<Draft>>& keys,
                      const std::function<bool(int)>& hasModule,
                      const std::function<Draft(int)>& draftFor) {
    QList<int> withModule;
    // Model numbers start at 1 and kModelCount itself is a valid one, hence the inclusive end.
    for (int model = 1; model <= kModelCount; ++model) {
        if (hasModule(model))
            withModule << model;
    }
    QList<KeyHelp> table;
    for (const auto& key : keys) {
        KeyHelp help{key.name, key.valueHint(), {}, false};
        for (int model : withModule) {
            if (key.offered(draftFor(model)))
                help.models << model;
        }
        // Both lists are filled in ascending model order, so comparing them element by element is
        // enough. "Every model" means every model with the module, not every model of the program.
        help.everyModel = help.models == withModule;
        table << help;
    }
    return table;
}

// One line per key: its values and, when not every model with the module offers it, which do.
QString keyList(const QString& command) {
    // A command without keys has an empty key table and so gives an empty text, which commandUsage
    // takes as the sign to leave out the key section.
    QString text;
    for (const KeyHelp& key : keyTable(command)) {
        // The negative width pads the name on the right to 26 characters. A longer name is not
        // cut; it only pushes its values to the right.
        QString line = QStringLiteral("  %1 %2").arg(key.name, -26).arg(key.values);
        // A key offered for models 1, 2, 3 and 5 ends in "[models 1-3,5]", one offered for model 4
        // alone in "[model 4]".
        if (!key.everyModel)
            line += QStringLiteral("  [%1 %2]")
                        .arg(key.models.size() == 1 ? QStringLiteral("model")
                                                    : QStringLiteral("models"),
                             modelRanges(key.models));
        text += line + QLatin1Char('\n');
    }
    return text;
}

QString synopsisLines(const CommandHelp& command) {
    // The lead's length is also the indent of the further synopsis lines, so they line up under
    // the first argument: "  velltarn mms " is 15 characters, and the second line starts with 15
    // blanks.
    const QString lead = QStringLiteral("  velltarn %1 ").arg(command.name);
    QString text;
    for (qsizetype line = 0; line < command.synopsis.size(); ++line)
        text += (line == 0 ? lead : QString(lead.size(), QLatin1Char(' '))) +
                command.synopsis.at(line) + QLatin1Char('\n');
    return text;
}

// The words of `text` in lines of at most 80 characters, each after `indent` blanks, the first
// after `lead` instead; a line ends in `joint` where a next one follows.
QString wrapped(const QString& lead, const QString& text, qsizetype indent,
                const QString& joint = QString()) {
    constexpr qsizetype width = 80;
    QString result;
    QString line = lead;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A line is fresh while it holds nothing but its indent or the lead. A fresh line takes
        // its next word whatever the length, so an overlong word sticks out past the width instead
        // of leaving an empty line before it.
        const bool fresh = line.size() <= indent || line == lead;
        // The 1 is the blank before the word, and room for `joint` is kept even if no line
        // follows. With no joint, a line of 70 characters still takes a word of 9, which makes 80,
        // but one of 10 starts the next line.
        if (!fresh && line.size() + 1 + word.size() + joint.size() > width) {
            result += line + joint + QLatin1Char('\n');
            line = QString(indent, QLatin1Char(' '));
        }
        // An indent or a padded lead already ends in a blank and gets no second one; a lead such
        // as "  #" gets the blank it needs before the first word.
        if (!line.isEmpty() && !line.endsWith(QLatin1Char(' ')))
            line += QLatin1Char(' ');
        line += word;
    }
    // The last line gets no joint. A text without words still gives the lead and a line end.
    return result + line + QLatin1Char('\n');
}

// Without a short name, four blanks stand where "-x, " would, so that the long names line up
// whether or not a one-letter form exists.
QString optionLine(const OptionHelp& option) {
    QString names = option.shortName.isEmpty()
                        ? QStringLiteral("    --%1").arg(option.name)
                        : QStringLiteral("-%1, --%2").arg(option.shortName, option.name);
    if (!option.valueName.isEmpty())
        names += QLatin1Char(' ') + option.valueName;
    constexpr qsizetype column = 30;
    QString lead = QStringLiteral("  ") + names;
    // At least two blanks must part the names from the description at column 30. A lead of 28
    // characters just fits; one of 29 keeps its line to itself, and the description starts on the
    // next line behind 30 blanks.
    if (lead.size() + 2 > column)
        lead += QLatin1Char('\n') + QString(column, QLatin1Char(' '));
    else
        lead = lead.leftJustified(column, QLatin1Char(' '));
    // Only the last line of the lead goes to wrapped(), which measures its width from the start of
    // the text it is given. Without a line break lastIndexOf gives -1, so `firstLines` is empty
    // and the whole lead is passed on.
    const qsizetype lastBreak = lead.lastIndexOf(QLatin1Char('\n'));
    const QString firstLines = lead.left(lastBreak + 1);
    return firstLines + wrapped(lead.mid(lastBreak + 1), option.description, column);
}

// An empty list of names selects the whole option table, as the general usage needs. Otherwise
// help and version are added to the named options, since the command rows do not list them. The
// order is that of the option table, not of `names`.
QString optionList(const QStringList& names) {
    QString text;
    for (const OptionHelp& option : optionTable()) {
        if (names.isEmpty() || names.contains(option.name) || option.name == option::help ||
            option.name == option::version)
            text += optionLine(option);
    }
    return text;
}

QString exitCodeList() {
    QString text = QStringLiteral("Exit codes:\n");
    // With a one-digit code the lead, such as "  5 ", is four characters long, the same as the
    // indent, so wrapped lines start under the meaning. A two-digit code would break that
    // alignment.
    for (const ExitCodeHelp& exitCode : exitCodeTable())
        text += wrapped(QStringLiteral("  %1 ").arg(exitCode.code), exitCode.meaning, 4);
    return text;
}

QString exampleList() {
    const ShellExamples& shell = shellExamples();
    QString text = QStringLiteral("Examples:\n");
    // The pieces of a command line are joined by the shell's continuation mark, a line break and
    // six blanks; a single piece gets no mark. The card loop is joined in the same way and becomes
    // one logical line, so in the Unix shell its body needs the ";" before "done".
    for (const ExampleHelp& example : exampleTable())
        text += wrapped(QStringLiteral("  ") + shell.comment, example.purpose, 4) +
                QStringLiteral("  ") +
                example.commandLine.join(QLatin1Char(' ') + shell.lineContinuation +
                                         QStringLiteral("\n      ")) +
                QLatin1Char('\n');
    return text;
}
} // namespace

// Drives the synopsis, the option list and the description of each command's help. An option left
// out of a row is missing from that command's help, and descriptions are printed without wrapping,
// so they carry their own line breaks. The names must match the command table in run_cli.cpp: a
// command found only there gets the general usage as its help, one found only here cannot be run.
const QList<CommandHelp>& commandTable() {
    static const QList<CommandHelp> table{
        {QStringLiteral("menu"),
         {QStringLiteral("--model M --out DIR [--factory] [--clock YYYY-MM-DDTHH:MM:SS]"),
          QStringLiteral(
              "[--language L] [--tv-mode T] [--settings FILE.json] [--set KEY=VALUE]...")},
         {option::model, option::out, option::factory, option::clock, option::language,
          option::tvMode, option::settings, option::set, option::config, option::eject},
         QStringLiteral("writes menu.dat as the model's camera dialog does on Generate,\nor with "
                        "--factory as its Default button does.")},
        {QStringLiteral("mms"),
         {QStringLiteral("--model M --out DIR [--language L] [--tv-mode T]"),
          QStringLiteral("[--settings FILE.json] [--set KEY=VALUE]...")},
         {option::model, option::out, option::language, option::tvMode, option::settings,
          option::set, option::config, option::eject},
         QStringLiteral("writes setup.dat as the model's MMS dialog does on Generate.")},
        {QStringLiteral("smtp"),
         {QStringLiteral("--model M --out DIR [--language L] [--settings FILE.json]"),
          QStringLiteral("[--set KEY=VALUE]...")},
         {option::model, option::out, option::language, option::settings, option::set,
          option::config, option::eject},
         QStringLiteral("writes smtp.dat as the model's e-mail dialog does on Generate.")},
        {QStringLiteral("inspect"),
         {QStringLiteral("PATH... [--model M] [--json [--compact]] [--show-secrets]")},
         {option::model, option::json, option::compact, option::showSecrets, option::config},
         QStringLiteral(
             "reads menu.dat, setup.dat and smtp.dat back (a folder means\nthose files in it), "
             "tests their checksums and shows every field. --model names the\nlist positions "
             "that depend on the model; --json prints one indented JSON object per\nfile, "
             "--compact each on one line; passwords are masked unless --show-secrets.\nExit "
             "code 0 when every file is valid, 4 otherwise.")},
        {QStringLiteral("models"),
         {QStringLiteral("[--json]")},
         {option::json, option::config},
         QStringLiteral("the models, their dialogs and image and video sizes.")},
        {QStringLiteral("operators"),
         {QStringLiteral("(--mms | --gprs) [--language L] [--json] [--show-secrets]")},
         {option::mms, option::gprs, option::language, option::json, option::showSecrets,
          option::config},
         QStringLiteral("the countries and operators of the MMS (--mms) or e-mail (--gprs)\n"
                        "dialogs, with the values Auto mode writes. Names in language L; "
                        "passwords are\nmasked unless --show-secrets.")},
        {QStringLiteral("cards"),
         {QStringLiteral("[--json | --paths]")},
         {option::json, option::paths, option::config},
         QStringLiteral(
             "the memory cards in the computer's card readers: FAT-formatted or\nremovable, "
             "mounted and writable. One line per card with its folder and the name a\nfile "
             "manager shows; \"no card found\" when there is none (exit code 0 either way).\n"
             "--json prints an array of {path, name, label, bytes}; --paths only the folders,\n"
             "one per line, and nothing when there is no card. When exactly one card is\n"
             "present, --out card writes to it.")},
    };
    return table;
}

// Pairs each writing command with its keys, the test for models that have its dialog, and a maker
// of drafts for keysOf. The draft type is spelled out because a lambda cannot be matched to a
// std::function parameter while the compiler is still deducing the type.
QList<KeyHelp> keyTable(const QString& command) {
    if (command == QLatin1String("menu"))
        return keysOf<CameraDraft>(
            cameraKeys(), [](int) { return true; },
            [](int model) {
                // The form keeps its default values, so the help shows what a key offers for the
                // model before any setting is applied. A key whose `offered` test depends on other
                // settings is judged by those defaults.
                return CameraDraft{cameraLayoutForModel(model), {}};
            });
    if (command == QLatin1String("mms"))
        return keysOf<MmsDraft>(
            mmsKeys(), [](int model) { return modelInfo(model).mmsEnabled; },
            [](int model) {
                // Unlike the other two drafts, this one also takes the model number itself beside
                // the model's layout.
                return MmsDraft{modelInfo(model).mms, model, {}, {}};
            });
    if (command == QLatin1String("smtp"))
        return keysOf<SmtpDraft>(
            smtpKeys(), [](int model) { return modelInfo(model).smtpEnabled; },
            [](int model) {
                return SmtpDraft{modelInfo(model).smtp, {}, {}};
            });
    // Commands without settings, and unknown names, have no keys.
    return {};
}

// The numbers are written out here and not taken from ExitCode, so the compiler does not notice
// when the two differ; a change to one has to be made in the other.
const QList<ExitCodeHelp>& exitCodeTable() {
    static const QList<ExitCodeHelp> table{
        {0, QStringLiteral("the file was written, read back from the card and checked (inspect: "
                           "every file is valid)")},
        {1, QStringLiteral("the dialog's Generate check refused the values; its message is on "
                           "stderr")},
        {2, QStringLiteral("usage error: an unknown option, key or model, a value the dialog "
                           "does not take")},
        {3, QStringLiteral("the file could not be written (also: another program kept writing to "
                           "the same card)")},
        {4, QStringLiteral("inspect found a file that is not a valid camera file")},
        {5, QStringLiteral("the new file replaced the old one, but the card did not confirm it: "
                           "eject the card and check it")},
        {6, QStringLiteral("--eject: the file was written, but the card could not be ejected; "
                           "leave it in until it can")},
        {7, QStringLiteral("the new file replaced the old one, but the card gave back different "
                           "bytes, or none, when it was read again: the card may be failing; use "
                           "another card")},
        {8, QStringLiteral("the command did its work (the file was written), but what it printed "
                           "did not reach stdout: stdout closed, or its disk or pipe full")},
    };
    return table;
}

// Each command line is kept in pieces without continuation marks, which exampleList adds for the
// shell in use. The card folder also comes from the shell's table, so that the examples can be
// typed on either platform.
const QList<ExampleHelp>& exampleTable() {
    const ShellExamples& shell = shellExamples();
    static const QList<ExampleHelp> table{
        {QStringLiteral("Camera settings for a C140MG: video, 30 seconds between triggers"),
         {QStringLiteral("velltarn menu --model \"Vel C140MG\" --out %1 --set mode=video")
              .arg(shell.cardFolder),
          QStringLiteral("--set interval-unit=second --set interval=30")}},
        {QStringLiteral("The settings of a profile saved in the set-up program, on the card in "
                        "the reader"),
         {QStringLiteral("velltarn menu --model \"Vel C140MG\" --settings stand.json --out card")}},
        {QStringLiteral("Reset the camera to its factory settings"),
         {QStringLiteral("velltarn menu --model 4 --out %1 --factory").arg(shell.cardFolder)}},
        {QStringLiteral("Send pictures by MMS through Vodafone Germany"),
         {QStringLiteral("velltarn mms --model 4 --out %1 --set country=Deutschland")
              .arg(shell.cardFolder),
          QStringLiteral("--set operator=Vodafone --set phone=01701234567")}},
        {QStringLiteral("Check what is on the card"),
         {QStringLiteral("velltarn inspect %1 --model 4").arg(shell.cardFolder)}},
        {QStringLiteral("The memory cards found, for --out card"),
         {QStringLiteral("velltarn cards")}},
        {QStringLiteral("The same profile on every card in the readers, each ejected after"),
         shell.everyCardLoop},
    };
    return table;
}

// Shortens runs of consecutive numbers: 1, 2, 3, 5, 7, 8 becomes "1-3,5,7-8". The list must be
// ascending and without duplicates, as keysOf builds it; numbers in another order are not joined
// into ranges. An empty list gives an empty text.
QString modelRanges(const QList<int>& models) {
    QStringList parts;
    for (qsizetype first = 0; first < models.size();) {
        qsizetype last = first;
        // The bound is tested before the next element is read, so the run can end at the last
        // model.
        while (last + 1 < models.size() && models[last + 1] == models[last] + 1)
            ++last;
        parts << (first == last ? QString::number(models[first])
                                : QStringLiteral("%1-%2").arg(models[first]).arg(models[last]));
        // `last` is never before `first`, so each round moves on by at least one element and the
        // loop ends.
        first = last + 1;
    }
    return parts.join(QLatin1Char(','));
}

QString generalUsage() {
    QString commands;
    for (const CommandHelp& command : commandTable())
        commands += synopsisLines(command);
    // The help and version forms are not rows of the command table, so their line is added by
    // hand.
    commands += QStringLiteral("  velltarn help [COMMAND] | COMMAND --help | --help | --version\n");
    return QStringLiteral("Writes the settings files of Vell Tarn trail cameras (menu.dat, "
                          "setup.dat, smtp.dat)\nand reads them back.\n\n") +
           commands + QStringLiteral("\nOptions:\n") + optionList({}) + QLatin1Char('\n') +
           kDefaultsText + QLatin1Char('\n') + exitCodeList() + QLatin1Char('\n') + exampleList();
}

// Builds the help of one command from its row. A name without a row falls through to the general
// usage; dispatch() refuses unknown topics of the help command before they get here.
QString commandUsage(const QString& command) {
    for (const CommandHelp& help : commandTable()) {
        if (help.name != command)
            continue;
        QString text = QStringLiteral("velltarn %1: %2\n\n").arg(help.name, help.description) +
                       synopsisLines(help) + QStringLiteral("\nOptions:\n") +
                       optionList(help.options);
        // Only commands with settings get the texts on defaults and settings along with their
        // keys; for the others the exit codes follow the options directly.
        const QString keys = keyList(command);
        if (!keys.isEmpty())
            text += QLatin1Char('\n') + kDefaultsText + kSettingsText +
                    QStringLiteral("\nKeys:\n") + keys;
        return text + QLatin1Char('\n') + exitCodeList();
    }
    return generalUsage();
}

QString versionNumber() {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(VELLTARN_VERSION_MAJOR)
        .arg(VELLTARN_VERSION_MINOR)
        .arg(VELLTARN_VERSION_PATCH)
        .arg(VELLTARN_VERSION_TWEAK);
}

QString versionText() {
    return QStringLiteral("velltarn ") + versionNumber();
}
