// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/shell_examples.h"

// Gives the help examples their Unix shell wording from one table, built on the first call; the
// reference it returns stays valid while the program runs.
const ShellExamples& shellExamples() {
    static const ShellExamples examples{
        QStringLiteral("/media/card"),
        QStringLiteral("./card"),
        QStringLiteral("#"),
        QStringLiteral("\\"),
        {QStringLiteral("velltarn cards --paths | while IFS= read -r card; do"),
         QStringLiteral("  velltarn menu --model \"Vel C140MG\" --settings stand.json --out "
                        "\"$card\" --eject;"),
         QStringLiteral("done")}};
    return examples;
}
