// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/shell_examples.h"

// The loop is for the Command Prompt, which every Windows has; in a batch file "%c" is "%%c".
const ShellExamples& shellExamples() {
    static const ShellExamples examples{
        QStringLiteral("E:\\"),
        QStringLiteral(".\\card"),
        QStringLiteral("rem"),
        QStringLiteral("^"),
        {QStringLiteral("for /f \"delims=\" %c in ('velltarn cards --paths') do"),
         QStringLiteral("  velltarn menu --model \"Vel C140MG\" --settings stand.json --out "
                        "\"%c\" --eject")}};
    return examples;
}
