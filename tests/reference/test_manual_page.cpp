// SPDX-License-Identifier: GPL-3.0-or-later
// The manual page velltarn(1) is made from the tool's own help tables; here it is read against
// what `velltarn --help` and each `COMMAND --help` really print, so that nothing the tool offers
// is missing from the page.

#include "cli/usage_text.h"
#include "reference/reference_files.h"

#include <QObject>
#include <QRegularExpression>
#include <QTest>

namespace {
// Gives each command once, in order of first appearance, since several lines may name the same
// one. The pattern wants a lower-case word right after the tool's name: "  velltarn menu --model"
// gives "menu", while "  velltarn --help" gives nothing.
QStringList commandsOfHelp(const QString& help) {
    QStringList commands;
    static const QRegularExpression line(QStringLiteral("^  velltarn ([a-z]+) "),
                                         QRegularExpression::MultilineOption);
    for (auto match = line.globalMatch(help); match.hasNext();) {
        const QString command = match.next().captured(1);
        if (!commands.contains(command))
            commands << command;
    }
    return commands;
}

QStringList optionsOfHelp(const QString& help) {
    QStringList options;
    // The lookbehind lets an option start only where no word character or dash stands before it,
    // so "re-h" yields nothing. The closing \b keeps "-h" from being cut out of "-help".
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])(--[a-z][a-z-]*|-[hV])\\b"));
    for (auto match = option.globalMatch(help); match.hasNext();) {
        const QString name = match.next().captured(1);
        if (!options.contains(name))
            options << name;
    }
    return options;
}

// The keys `velltarn COMMAND --help` lists under "Keys:".
QStringList keysOfHelp(const QString& help) {
    QStringList keys;
    const qsizetype start = help.indexOf(QStringLiteral("\nKeys:\n"));
    // The empty list is not passed over: everyKeyOfEachCommand() fails on it through its size
    // check.
    if (start < 0)
        return keys;
    // 7 is the length of "\nKeys:\n", so the text begins at the first key's line. The list ends at
    // the first blank line, and the first word of each line before it is the key.
    for (const QString& line : help.mid(start + 7).split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty())
            break;
        keys << line.trimmed().section(QLatin1Char(' '), 0, 0);
    }
    return keys;
}

// The part of the page from section `title` to the next section.
QString section(const QString& page, const QString& title) {
    // The title has to fill the whole heading line, so "OPTIONS" does not match a heading that
    // only begins with that word. A missing section gives an empty string, on which the callers'
    // contains() checks fail.
    const qsizetype start = page.indexOf(QStringLiteral("\n.SH ") + title + QLatin1Char('\n'));
    if (start < 0)
        return QString();
    // `start` itself points at a "\n.SH ", so the search begins one character later or it would
    // find the same heading again. For the last section `end` is -1, and mid() with length -1 runs
    // to the end of the page.
    const qsizetype end = page.indexOf(QStringLiteral("\n.SH "), start + 1);
    return page.mid(start, end < 0 ? -1 : end - start);
}
} // namespace

class TestManualPage : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void everyCommandAndOption() {
        const QString help = velltarnOutput({QStringLiteral("--help")});
        const QString page = manualText(QStringLiteral("velltarn.1"));
        QVERIFY(!page.isEmpty());
        const QStringList commands = commandsOfHelp(help);
        // Guards against an empty pass: if the help's layout changed and the pattern matched
        // nothing, the loop below would have nothing to check.
        QVERIFY2(commands.size() >= 7, qPrintable(commands.join(' ')));
        const QString commandSection = section(page, QStringLiteral("COMMANDS"));
        for (const QString& command : commands) {
            if (command == QLatin1String("help"))
                continue;
            // The newline after the command makes it the entry's whole term, so a mention in
            // running text or a longer name does not count.
            QVERIFY2(commandSection.contains(QStringLiteral("\n.TP\nvelltarn ") + command + '\n'),
                     qPrintable(command));
        }
        const QStringList options = optionsOfHelp(help);
        // One long option with an inner dash and one short option show that optionsOfHelp() still
        // reads both forms before its result is relied on.
        QVERIFY(options.contains(QStringLiteral("--show-secrets")));
        QVERIFY(options.contains(QStringLiteral("-V")));
        const QString optionSection = section(page, QStringLiteral("OPTIONS"));
        for (const QString& option : options) {
            // A term is the line right after .TP, so an option named only in another entry's
            // description is not taken as documented.
            static const QRegularExpression term(QStringLiteral("\n\\.TP\n[^\n]*"));
            bool found = false;
            for (auto match = term.globalMatch(optionSection); match.hasNext() && !found;) {
                const QString line = match.next().captured(0);
                // The option must stand between blanks, commas or line ends. The term "-h, --help"
                // thus serves both "-h" and "--help", but "--out" would not be found in
                // "--output".
                found = QRegularExpression(QStringLiteral("(^|[ ,\n])") +
                                           QRegularExpression::escape(option) +
                                           QStringLiteral("($|[ ,])"))
                            .match(line)
                            .hasMatch();
            }
            QVERIFY2(found, qPrintable(option + QStringLiteral(" has no entry under OPTIONS")));
        }
    }

    void everyKeyOfEachCommand_data() {
        QTest::addColumn<QString>("command");
        for (const char* command : {"menu", "mms", "smtp"})
            QTest::newRow(command) << QString::fromLatin1(command);
    }

    void everyKeyOfEachCommand() {
        QFETCH(QString, command);
        const QStringList keys = keysOfHelp(velltarnOutput({command, QStringLiteral("--help")}));
        QVERIFY(keys.size() > 10);
        // Each command's keys have their own section with the name in capitals: "mms" is looked up
        // under "KEYS OF MMS".
        const QString keySection = section(manualText(QStringLiteral("velltarn.1")),
                                           QStringLiteral("KEYS OF ") + command.toUpper());
        for (const QString& key : keys)
            QVERIFY2(keySection.contains(QStringLiteral(".TP\n") + key + '\n'), qPrintable(key));
    }

    void exitCodesAndExamples() {
        const QString help = velltarnOutput({QStringLiteral("--help")});
        const QString page = manualText(QStringLiteral("velltarn.1"));
        const QString exitSection = section(page, QStringLiteral("EXIT STATUS"));
        static const QRegularExpression exitLine(QStringLiteral("^  ([0-9]) "),
                                                 QRegularExpression::MultilineOption);
        int codes = 0;
        for (auto match = exitLine.globalMatch(help); match.hasNext(); ++codes)
            QVERIFY(exitSection.contains(QStringLiteral(".TP\n") + match.next().captured(1)));
        // The loop above sees only the lines its pattern matches. Comparing the count with the
        // table makes the test fail when the help leaves out a code or prints it in another
        // layout.
        QCOMPARE(codes, int(exitCodeTable().size()));
        const QString exampleSection = section(page, QStringLiteral("EXAMPLES"));
        static const QRegularExpression exampleLine(QStringLiteral("^  (velltarn [^\\n]*)"),
                                                    QRegularExpression::MultilineOption);
        const qsizetype examples = help.indexOf(QStringLiteral("\nExamples:\n"));
        // indexOf() gives -1 when the heading is missing, and that must not reach globalMatch() as
        // an offset. Starting at the heading also leaves out the usage lines before it, which
        // begin with "  velltarn" too.
        QVERIFY(examples > 0);
        for (auto match = exampleLine.globalMatch(help, examples); match.hasNext();) {
            const QString line = match.next().captured(1);
            // manualText() has already undone the page's roff escapes, such as "\-" for "-", so
            // the printed line can be looked up character for character.
            QVERIFY2(exampleSection.contains(line), qPrintable(line));
        }
    }

    // velltarn-setup(1) names the options its --help prints.
    void setupPage() {
        const QString page = manualText(QStringLiteral("velltarn-setup.1"));
        // An unreadable page is an empty string and fails here. The option pairs below are written
        // out in the test; velltarn-setup itself is not run.
        QVERIFY(page.startsWith(QStringLiteral(".TH VELLTARN-SETUP 1 ")));
        for (const char* option : {"-h, --help", "-V, --version"})
            QVERIFY2(page.contains(QLatin1String(option)), option);
    }
};

QTEST_GUILESS_MAIN(TestManualPage)
#include "test_manual_page.moc"
