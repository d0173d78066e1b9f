// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how long the program takes from process start until its main window is shown (and the
// process has ended again), beside a bare Qt program that shows one empty dialog: medians of
// several whole-process runs and their ratio. Both windows are closed from outside the moment
// they are shown, the way a window manager closes them, so both pay the same for closing.
//
//   build/bench/gui_startup [runs]      (on Linux it needs an X display: xvfb-run -a works)

#include "tools/window-closer/window_closer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {
double medianMilliseconds(const QString& program, const QProcessEnvironment& environment,
                          int runs) {
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        WindowCloser closer;
        if (!closer.problem().isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(closer.problem()));
            return -1;
        }
        QProcess process;
        process.setProcessEnvironment(environment);
        QElapsedTimer timer;
        timer.start();
        process.start(program, {});
        if (!process.waitForStarted(30000) ||
            !closer.closeFirstWindowOf(process.processId(), 30000) ||
            !process.waitForFinished(30000) || process.exitCode() != 0) {
            std::fprintf(stderr, "%s did not run cleanly\n", qPrintable(program));
            return -1;
        }
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 15;
    QTemporaryDir configHome;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome.path());

    const double program =
        medianMilliseconds(QStringLiteral(VELLTARN_SETUP_PATH), environment, runs);
    const double bare = medianMilliseconds(QStringLiteral(BARE_DIALOG_PATH), environment, runs);
    if (program < 0 || bare < 0)
        return 1;
    std::printf(
        "platform: %s, runs: %d\n",
        qPrintable(environment.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("default"))),
        runs);
    std::printf("velltarn-setup start to main window shown (median): %.1f ms\n", program);
    std::printf("bare Qt program showing one empty dialog (median):  %.1f ms\n", bare);
    std::printf("ratio: %.2f\n", program / bare);
    return 0;
}
