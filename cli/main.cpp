// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/console.h"
#include "cli/path_arguments.h"
#include "cli/run_cli.h"
#include "common/system_locale.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    reserveStandardStreams();
    rememberSystemArguments(argc, argv);
    QCoreApplication application(argc, argv);
    // Texts on the card use the computer's OEM code page, as in the set-up program.
    return runCli(QCoreApplication::arguments().mid(1), systemLocale().oemCodePage);
}
