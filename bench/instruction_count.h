// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The instructions a whole run executes, counted by valgrind's callgrind where it is installed.
// Unlike the wall time, the count comes out the same on a busy machine and on an idle one, so the
// ratio of two counts shows what a change costs where timings scatter too much to tell.

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <optional>

// The counter, or an empty text when valgrind is not installed.
inline QString instructionCounter() {
    return QStandardPaths::findExecutable(QStringLiteral("valgrind"));
}

// Starts `program` with `arguments` in `process`, counted by `counter`. The program keeps its
// process id, so a window it shows is found by that id as usual.
inline void startCounted(QProcess& process, const QString& counter, const QString& program,
                         const QStringList& arguments) {
    process.start(counter, QStringList{QStringLiteral("--tool=callgrind"),
                                       QStringLiteral("--callgrind-out-file=/dev/null"), program} +
                               arguments);
}

// The count that the counter reported once `process` ended, or nothing.
inline std::optional<qint64> countedInstructions(QProcess& process) {
    static const QRegularExpression collected(QStringLiteral("Collected : (\\d+)"));
    const QRegularExpressionMatch match =
        collected.match(QString::fromLocal8Bit(process.readAllStandardError()));
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toLongLong();
}

// The process ran its program to a clean end.
inline bool endedCleanly(const QProcess& process) {
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Counted runs take a few seconds each.
inline constexpr int kCountedRunMilliseconds = 120000;
