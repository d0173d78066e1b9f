// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/exit_code.h"

#include <QString>
#include <optional>

// Why a command stops, with the exit code that tells scripts which kind of stop it was.
struct Failure {
    ExitCode code;
    QString message;
};

// The result of a step that either succeeds or stops the command.
using Outcome = std::optional<Failure>;

inline Failure usageError(const QString& message) {
    return {ExitCode::UsageError, message};
}
