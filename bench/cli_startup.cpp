// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-process time of `velltarn menu` beside a bare QtCore program that only starts and
// exits: a user's script runs the tool once per card, so its start-up is what they wait for.
//
// Usage: cli_startup [VELLTARN [BARE_PROGRAM [RUNS]]]; by default the two programs of the same
// build tree (cli/velltarn and bench/bare_qtcore_start) and 41 runs each. Where valgrind is
// installed it also counts the instructions of one run of each, which a busy machine does not
// change.
#include "bench/instruction_count.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <optional>

namespace {
constexpr int kDefaultRuns = 41;
constexpr int kWarmUpRuns = 3; // fill the page cache before measuring

// Milliseconds of one run from start to exit, or nothing when the program failed.
std::optional<double> timeOneRun(const QString& program, const QStringList& arguments) {
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The instructions of one run, or nothing when the program failed or could not be counted.
std::optional<qint64> countOneRun(const QString& counter, const QString& program,
                                  const QStringList& arguments) {
    QProcess process;
    startCounted(process, counter, program, arguments);
    if (!process.waitForFinished(kCountedRunMilliseconds) || !endedCleanly(process))
        return std::nullopt;
    return countedInstructions(process);
}

double median(QList<double> times) {
    std::sort(times.begin(), times.end());
    const auto middle = times.size() / 2;
    return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

struct Program {
    QString path;
    QStringList arguments;
    QList<double> times;
};

// Runs the programs in turn, round after round, so that a machine busy with something else
// slows both alike instead of skewing the ratio.
bool timeInTurns(QList<Program>& programs, int runs) {
    for (int round = 0; round < kWarmUpRuns + runs; ++round) {
        for (Program& program : programs) {
            const auto time = timeOneRun(program.path, program.arguments);
            if (!time)
                return false;
            if (round >= kWarmUpRuns)
                program.times << *time;
        }
    }
    return true;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    const QStringList arguments = QCoreApplication::arguments();
    const QDir here(QCoreApplication::applicationDirPath());
    const QString velltarn = arguments.value(1, here.filePath(QStringLiteral("../cli/velltarn")));
    const QString bare = arguments.value(2, here.filePath(QStringLiteral("bare_qtcore_start")));
    const int runs = arguments.size() > 3 ? std::max(1, arguments.at(3).toInt()) : kDefaultRuns;

    // The card folder and the preference store are temporary, so the benchmark neither fills
    // a card nor touches the preferences of whoever runs it.
    QTemporaryDir workspace;
    const QStringList menu{QStringLiteral("menu"),
                           QStringLiteral("--model"),
                           QStringLiteral("4"),
                           QStringLiteral("--out"),
                           workspace.path(),
                           QStringLiteral("--config"),
                           workspace.filePath(QStringLiteral("velltarn.ini")),
                           QStringLiteral("--set"),
                           QStringLiteral("mode=video"),
                           QStringLiteral("--set"),
                           QStringLiteral("interval=30")};

    // The same write to a folder in memory, where flushing the file to the disk costs nothing:
    // the difference to the first figure is what the durable write of the card file costs.
    QTemporaryDir memoryWorkspace(QStringLiteral("/dev/shm/velltarn-bench-XXXXXX"));
    QStringList inMemory = menu;
    inMemory[4] = memoryWorkspace.path();
    inMemory[6] = memoryWorkspace.filePath(QStringLiteral("velltarn.ini"));

    QList<Program> programs{{velltarn, menu, {}}, {bare, {}, {}}};
    if (memoryWorkspace.isValid())
        programs.append({velltarn, inMemory, {}});
    if (!timeInTurns(programs, runs)) {
        out << "could not run " << velltarn << " or " << bare << '\n';
        return 1;
    }
    const double cliTime = median(programs[0].times);
    const double bareTime = median(programs[1].times);
    out << QStringLiteral("velltarn menu, whole process:  median %1 ms of %2 runs\n")
               .arg(cliTime, 0, 'f', 2)
               .arg(runs);
    out << QStringLiteral("bare QtCore start and exit:    median %1 ms of %2 runs\n")
               .arg(bareTime, 0, 'f', 2)
               .arg(runs);
    out << QStringLiteral("ratio velltarn / bare:         %1\n").arg(cliTime / bareTime, 0, 'f', 2);
    const QString counter = instructionCounter();
    if (!counter.isEmpty()) {
        const auto cliCount = countOneRun(counter, velltarn, menu);
        const auto bareCount = countOneRun(counter, bare, {});
        if (!cliCount || !bareCount) {
            out << "could not count the instructions of " << velltarn << " or " << bare << '\n';
            return 1;
        }
        out << QStringLiteral("instructions, velltarn menu:   %1\n").arg(*cliCount);
        out << QStringLiteral("instructions, bare QtCore:     %1\n").arg(*bareCount);
        out << QStringLiteral("ratio of instructions:         %1\n")
                   .arg(double(*cliCount) / double(*bareCount), 0, 'f', 2);
    }
    if (programs.size() > 2) {
        const double memoryTime = median(programs[2].times);
        out << QStringLiteral("velltarn menu, card in memory: median %1 ms (ratio %2)\n")
                   .arg(memoryTime, 0, 'f', 2)
                   .arg(memoryTime / bareTime, 0, 'f', 2);
    }
    return 0;
}
