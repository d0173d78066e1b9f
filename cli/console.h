// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// Output of the tool: UTF-8 on both streams, one line per call.
void printLine(const QString& text);
void printErrorLine(const QString& text);

// What went wrong with standard output since the tool started, in the system's words ("No space
// left on device"), or nothing when every line printed there reached it. Every line a command
// prints on standard output is part of its result (the "wrote" line a script waits for, the
// listing it reads), so a lost line must not pass for success.
std::optional<QString> standardOutputFailure();

// Run first thing: a standard stream the tool was started without (`velltarn ... >&-`) is taken
// by a descriptor that refuses every write, so that no file the tool opens later, such as a card
// file, can take its number and receive the lines meant for the terminal.
void reserveStandardStreams();
