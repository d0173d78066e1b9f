// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a windowed program, closes its first window as a window manager would, and ends with
// the program's own exit status: 0 only when the window was shown and the program then ended
// cleanly. The install check runs the installed program through it.
//
//   velltarn-close-window PROGRAM [ARGUMENT...]      (on Linux it needs an X display)

#include "tools/window-closer/window_closer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fputs("Usage: velltarn-close-window PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    WindowCloser closer;
    if (!closer.problem().isEmpty()) {
        std::fprintf(stderr, "velltarn-close-window: %s\n", qPrintable(closer.problem()));
        return 2;
    }
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(arguments.takeFirst(), arguments);
    if (!program.waitForStarted(10000)) {
        std::fprintf(stderr, "velltarn-close-window: %s\n", qPrintable(program.errorString()));
        return 2;
    }
    // Watched in short turns, so that a program that ends without a window is told at once.
    QElapsedTimer waited;
    waited.start();
    while (!closer.closeFirstWindowOf(program.processId(), 100)) {
        if (program.waitForFinished(0) || program.state() == QProcess::NotRunning ||
            waited.hasExpired(30000)) {
            std::fputs("velltarn-close-window: the program showed no window\n", stderr);
            program.kill();
            program.waitForFinished();
            return 3;
        }
    }
    if (!program.waitForFinished(30000)) {
        std::fputs("velltarn-close-window: the program did not end after its window closed\n",
                   stderr);
        program.kill();
        program.waitForFinished();
        return 3;
    }
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : 3;
}
