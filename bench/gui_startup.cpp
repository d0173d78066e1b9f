// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how long the program takes from process start until its main window is shown (and the
// process has ended again), beside a bare Qt program that shows one empty dialog: medians of
// several whole-process runs and their ratio. Both windows are closed from outside the moment
// they are shown, the way a window manager closes them, so both pay the same for closing.
//
// Where valgrind is installed it also counts the instructions of one run of each, which a busy
// machine does not change.
//
//   build/bench/gui_startup [runs]      (on Linux it needs an X display: xvfb-run -a works)

#include "bench/instruction_count.h"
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

// The instructions of one run to its window shown and closed, or -1.
qint64 countedRun(const QString& counter, const QString& program,
                  const QProcessEnvironment& environment) {
    WindowCloser closer;
    QProcess process;
    process.setProcessEnvironment(environment);
    startCounted(process, counter, program, {});
    if (!closer.problem().isEmpty() || !process.waitForStarted(kCountedRunMilliseconds) ||
        !closer.closeFirstWindowOf(process.processId(), kCountedRunMilliseconds) ||
        !process.waitForFinished(kCountedRunMilliseconds) || !endedCleanly(process)) {
        std::fprintf(stderr, "%s did not run cleanly when counted\n", qPrintable(program));
        return -1;
    }
    return countedInstructions(process).value_or(-1);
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
    const QString counter = instructionCounter();
    if (!counter.isEmpty()) {
        const qint64 programCount =
            countedRun(counter, QStringLiteral(VELLTARN_SETUP_PATH), environment);
        const qint64 bareCount = countedRun(counter, QStringLiteral(BARE_DIALOG_PATH), environment);
        if (programCount < 0 || bareCount < 0)
            return 1;
        std::printf("instructions, velltarn-setup to main window shown: %lld\n", programCount);
        std::printf("instructions, bare Qt program with one dialog:     %lld\n", bareCount);
        std::printf("ratio of instructions: %.2f\n", double(programCount) / double(bareCount));
    }
    return 0;
}
