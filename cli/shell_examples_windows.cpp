// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/shell_examples.h"

// The loop is for the Command Prompt, which every Windows has; in a batch file "%c" is "%%c".
// The card's folder goes unquoted: a drive's top folder has no blank, and in quotes its closing
// backslash would escape the closing quote ("E:\" reaches the program as E:" and the rest of the
// line).
const ShellExamples& shellExamples() {
    static const ShellExamples examples{
        QStringLiteral("E:\\"),
        QStringLiteral(".\\card"),
        QStringLiteral("rem"),
        QStringLiteral("^"),
        {QStringLiteral("for /f \"delims=\" %c in ('velltarn cards --paths') do"),
         QStringLiteral("  velltarn menu --model \"Vel C140MG\" --settings stand.json --out "
                        "%c --eject")}};
    return examples;
}
