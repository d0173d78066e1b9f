// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/reference/man_page.h"

#include "app/program_help.h"
#include "cli/command_line.h"
#include "cli/reference/roff_text.h"
#include "cli/usage_text.h"
#include "common/catalogue.h"

#include <QStringList>

namespace {
// Builds the title line that has to come first in a page. The name is upper-cased before it is
// escaped, so "velltarn-setup" becomes VELLTARN\-SETUP, while the date goes in unescaped between
// quotes and therefore must not contain a quote itself.
QString header(const QString& name, const QString& date) {
    // No hyphenation: option names and keys are typed as they are printed.
    return QStringLiteral(".TH %1 1 \"%2\" \"velltarn-setup %3\" \"User Commands\"\n.nh\n")
        .arg(roffText(name.toUpper()), date, versionNumber());
}

// Sets the names in bold and the value in italics. An option with the name "model", the short name
// "m" and the value name "M" gives \fB\-m\fR, \fB\-\-model\fR \fIM\fR.
QString optionTerm(const OptionHelp& option) {
    QString term = QStringLiteral("\\fB\\-\\-%1\\fR").arg(roffText(option.name));
    // The short form is put in front of a finished long form, so an option without one needs no
    // separator handling.
    if (!option.shortName.isEmpty())
        term.prepend(QStringLiteral("\\fB\\-%1\\fR, ").arg(option.shortName));
    if (!option.valueName.isEmpty())
        term += QStringLiteral(" \\fI%1\\fR").arg(roffText(option.valueName));
    return term;
}

// Lists the synopsis of each command in no-fill mode (.nf to .fi), where roff keeps the line
// breaks and spaces as they are. That is why the alignment of continuation lines is worked out
// here.
QString synopsis() {
    QString text = QStringLiteral(".SH SYNOPSIS\n.nf\n");
    for (const CommandHelp& command : commandTable()) {
        // The width is measured on the plain text, without the font escapes that take no room on
        // the page. For "menu" the prefix "velltarn menu " has 14 characters, so continuation
        // lines start with 14 spaces.
        const QString indent(QStringLiteral("velltarn %1 ").arg(command.name).size(),
                             QLatin1Char(' '));
        text += QStringLiteral("\\fBvelltarn %1\\fR %2\n")
                    .arg(command.name, roffText(command.synopsis.join(QLatin1Char('\n') + indent)));
    }
    text += QStringLiteral("\\fBvelltarn help\\fR [\\fICOMMAND\\fR]\n"
                           "\\fBvelltarn\\fR \\fICOMMAND\\fR \\fB\\-\\-help\\fR\n"
                           "\\fBvelltarn\\fR \\fB\\-\\-help\\fR | \\fB\\-\\-version\\fR\n.fi\n");
    return text;
}

// Gives each command a tagged paragraph with its description, its option names and, where it has
// keys, a pointer to the section that keys() writes.
QString commands() {
    QString text = QStringLiteral(".SH COMMANDS\n");
    for (const CommandHelp& command : commandTable()) {
        text += QStringLiteral(".TP\n\\fBvelltarn %1\\fR\n").arg(command.name);
        // Only the first letter is raised; using a case function on the whole text would damage
        // names inside it. An empty description stays empty, as left and mid both accept that.
        text += roffParagraph(command.description.left(1).toUpper() + command.description.mid(1)) +
                QLatin1Char('\n');
        QStringList options;
        for (const QString& name : command.options)
            options << QStringLiteral("\\fB\\-\\-%1\\fR").arg(roffText(name));
        text += QStringLiteral("Options: %1.\n").arg(options.join(QStringLiteral(", ")));
        // This is the same test by which keys() skips a command, and the heading is built from the
        // same upper-cased name. Change both together, or the page will point to a section that
        // does not exist.
        if (!keyTable(command.name).isEmpty())
            text +=
                QStringLiteral("Keys: see \\fBKEYS OF %1\\fR below.\n").arg(command.name.toUpper());
    }
    return text;
}

// After .TP roff takes the next line as the tag and what follows as its body. The term must
// therefore stay on one line, and roffParagraph removes the wrapping from the description.
QString options() {
    QString text = QStringLiteral(".SH OPTIONS\n");
    for (const OptionHelp& option : optionTable())
        text += QStringLiteral(".TP\n%1\n%2\n")
                    .arg(optionTerm(option), roffParagraph(option.description));
    return text;
}

// Writes one section for each command that has keys, with the entries in table order.
QString keys() {
    QString text;
    for (const CommandHelp& command : commandTable()) {
        const QList<KeyHelp> table = keyTable(command.name);
        if (table.isEmpty())
            continue;
        text += QStringLiteral(".SH KEYS OF %1\n").arg(command.name.toUpper());
        text += QStringLiteral("Each key is given as \\fB\\-\\-set\\fR \\fIKEY\\fR=\\fIVALUE\\fR "
                               "or in the \\fB\\-\\-settings\\fR file. Values of lists are the "
                               "English texts of the dialog's lists, in any case.\n");
        for (const KeyHelp& key : table) {
            text += QStringLiteral(".TP\n\\fB%1\\fR\n%2\n")
                        .arg(roffText(key.name), roffText(key.values));
            // Only keys limited to certain models get this extra line. The .br starts it on a new
            // line within the same entry, and a list of exactly one model selects the singular
            // word.
            if (!key.everyModel)
                text += QStringLiteral(".br\n%1 %2 only\n")
                            .arg(key.models.size() == 1 ? QStringLiteral("Model")
                                                        : QStringLiteral("Models"),
                                 roffText(modelRanges(key.models)));
        }
    }
    return text;
}

QString models() {
    QString text = QStringLiteral(
        ".SH MODELS\n\\fB\\-\\-model\\fR takes the number, the name, or the name without "
        "\"Vel \", in any case:\n");
    // Model numbers start at 1 and include kModelCount. The two arg calls are chained because one
    // takes a number and the other a string: the first fills %1, and the second then fills the
    // remaining %2.
    for (int model = 1; model <= kModelCount; ++model)
        text += QStringLiteral(".TP\n\\fB%1\\fR\n%2\n")
                    .arg(model)
                    .arg(roffText(QStringLiteral("%1 (%2)").arg(
                        QString::fromLatin1(modelInfo(model).listEntry), modelShortName(model))));
    return text;
}

// Takes the codes and their meanings from the exit code table, and closes with a promise about the
// card folder that is fixed text. A change to what a failing command may write has to be made here
// by hand.
QString exitStatus() {
    QString text = QStringLiteral(".SH EXIT STATUS\n");
    for (const ExitCodeHelp& exitCode : exitCodeTable())
        text += QStringLiteral(".TP\n\\fB%1\\fR\n%2\n")
                    .arg(exitCode.code)
                    .arg(roffParagraph(exitCode.meaning));
    text += QStringLiteral(".PP\nOn 1, 2 and 3 nothing in the card folder is created or "
                           "changed.\n");
    return text;
}

// Joins the parts of each command line with a backslash and a line break before escaping. roffText
// then turns that backslash into \e, so it is printed; left raw, roff would take it as its own
// line continuation and run the lines together. The .nf block keeps the breaks and the four-space
// indent.
QString examples() {
    QString text = QStringLiteral(".SH EXAMPLES\n");
    for (const ExampleHelp& example : exampleTable())
        text += QStringLiteral(".PP\n%1:\n.RS\n.nf\n%2\n.fi\n.RE\n")
                    .arg(roffParagraph(example.purpose),
                         roffText(example.commandLine.join(QStringLiteral(" \\\n    "))));
    return text;
}

// This section is fixed text with its hyphens escaped by hand, so it does not follow a change of
// file names or preferences elsewhere in the program.
QString files() {
    return QStringLiteral(
        ".SH FILES\n.TP\n\\fI~/.config/velltarn/velltarn\\-setup.ini\\fR\n"
        "The preferences of the set\\-up program: the language and display mode written when "
        "\\fB\\-\\-language\\fR or \\fB\\-\\-tv\\-mode\\fR is not given.\n"
        ".TP\n\\fImenu.dat\\fR, \\fIsetup.dat\\fR, \\fIsmtp.dat\\fR\n"
        "The camera settings, MMS sending and e\\-mail sending, in the root folder of the "
        "camera's SD card.\n");
}
} // namespace

// The order of the calls is the order of the sections on the page. Each helper returns text that
// starts with its own .SH line and ends with a line break, which lets them be joined without
// separators.
QString velltarnManPage(const QString& date) {
    return header(QStringLiteral("velltarn"), date) +
           QStringLiteral(".SH NAME\nvelltarn \\- write and inspect the settings files of Vell "
                          "Tarn trail cameras\n") +
           synopsis() +
           QStringLiteral(
               ".SH DESCRIPTION\n\\fBvelltarn\\fR writes the three settings files of a Vell "
               "Tarn trail camera onto its SD card and reads them back. Every file it writes is "
               "byte for byte the file the window of \\fBvelltarn\\-setup\\fR(1) writes for the "
               "same choices, and it refuses exactly what that window refuses, with the "
               "window's own message.\n.PP\n"
               "\\fBmenu\\fR, \\fBmms\\fR and \\fBsmtp\\fR start from what the model's window "
               "shows when it opens, apply \\fB\\-\\-settings\\fR and then each \\fB\\-\\-set\\fR. "
               "A key the model's window does not have is refused, so a setting is never lost "
               "without notice.\n") +
           commands() + options() + keys() + models() + exitStatus() + files() + examples() +
           QStringLiteral(".SH SEE ALSO\n\\fBvelltarn\\-setup\\fR(1)\n");
}

// Derives the page from the layout of the help text instead of a table. It relies on blank lines
// between paragraphs, a usage line in the first one, and an options block that starts with
// "Options:". A change to that layout changes which section a text lands in.
QString setupManPage(const QString& date) {
    const QStringList help = setupHelpText().split(QStringLiteral("\n\n"));
    QString text =
        header(QStringLiteral("velltarn-setup"), date) +
        QStringLiteral(".SH NAME\nvelltarn\\-setup \\- %1\n").arg(roffText(setupSummary())) +
        QStringLiteral(".SH SYNOPSIS\n\\fBvelltarn\\-setup\\fR [\\fB\\-\\-help\\fR | "
                       "\\fB\\-\\-version\\fR]\n.SH DESCRIPTION\n");
    // The paragraphs of the help after its usage line: the description, the options, the rest.
    for (const QString& paragraph : help.mid(1)) {
        if (paragraph.startsWith(QLatin1String("Options:"))) {
            text += QStringLiteral(".SH OPTIONS\n");
            // Skips the "Options:" line itself, since the .SH heading takes its place.
            for (const QString& line : paragraph.split(QLatin1Char('\n')).mid(1)) {
                // An indented line is taken as one complete option, so a description wrapped onto
                // a second indented line would become an entry of its own.
                if (line.startsWith(QLatin1String("  "))) {
                    const QString trimmed = line.trimmed();
                    // The first double space after trimming separates the option from its
                    // description. For "  --help  Show this" the trimmed text has the gap at 6, so
                    // left gives "--help" and mid gives "  Show this", whose leading spaces
                    // roffParagraph drops. Each option line needs such a gap.
                    const qsizetype gap = trimmed.indexOf(QStringLiteral("  "));
                    text += QStringLiteral(".TP\n\\fB%1\\fR\n%2\n")
                                .arg(roffText(trimmed.left(gap)), roffParagraph(trimmed.mid(gap)));
                } else {
                    text += QStringLiteral(".PP\n") + roffParagraph(line) + QLatin1Char('\n');
                }
            }
            // Paragraphs after the options block fall under this heading, because the loop goes on
            // adding to the same text.
            text += QStringLiteral(".SH NOTES\n");
        } else {
            text += QStringLiteral(".PP\n") + roffParagraph(paragraph) + QLatin1Char('\n');
        }
    }
    return text + QStringLiteral(".SH SEE ALSO\n\\fBvelltarn\\fR(1)\n");
}
