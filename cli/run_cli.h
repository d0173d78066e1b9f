// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// Runs one command of the tool on the arguments after the program name; returns the exit code.
int runCli(const QStringList& arguments);
