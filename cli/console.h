// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Output of the tool: UTF-8 on both streams, one line per call.
void printLine(const QString& text);
void printErrorLine(const QString& text);
