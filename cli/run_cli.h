// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// Runs one command of the tool on the arguments after the program name, on a computer whose
// OEM code page (SystemLocale::oemCodePage) is `codePage`; returns the exit code.
int runCli(const QStringList& arguments, const QByteArray& codePage);
