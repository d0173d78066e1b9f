// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/reference/bash_completion.h"
#include "cli/reference/man_page.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <cstdio>

// Writes the manual pages and the shell completion at build time:
//   velltarn-reference velltarn.1|velltarn-setup.1|bash-completion DATE OUTPUT
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The count includes the program name, so exactly three arguments must follow it. The date is
    // required even for bash-completion, which makes no use of it.
    if (arguments.size() != 4) {
        std::fputs("usage: velltarn-reference velltarn.1|velltarn-setup.1|bash-completion "
                   "DATE OUTPUT\n",
                   stderr);
        // Exit code 2 means a wrong call, whereas 1 below means the output could not be written.
        return 2;
    }
    const QString& what = arguments.at(1);
    const QString& date = arguments.at(2);
    QString text;
    if (what == QLatin1String("velltarn.1"))
        text = velltarnManPage(date);
    else if (what == QLatin1String("velltarn-setup.1"))
        text = setupManPage(date);
    else if (what == QLatin1String("bash-completion"))
        text = bashCompletion();
    else {
        std::fprintf(stderr, "velltarn-reference: unknown output \"%s\"\n", qPrintable(what));
        return 2;
    }
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed run
    // leaves an earlier output as it was.
    QSaveFile file(arguments.at(3));
    // The chain stops at the first failing step. A write of zero bytes passes, since only a
    // negative count is an error.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "velltarn-reference: %s: %s\n", qPrintable(arguments.at(3)),
                     qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
