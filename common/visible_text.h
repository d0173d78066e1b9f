// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// `text` as a message quotes it when it comes from outside the program (a profile's key or
// value, a text read from a card file): every character that would act instead of showing is
// written as an escape. Control characters become \xNN (an ESC would start a terminal escape
// sequence, a line break would split the message, a NUL would cut it), and the marks that
// reorder the text around them become \uNNNN (U+202E would show "txt.exe" for "exe.txt", and
// the rest of the message reversed with it). Everything else, any script included, stays.
QString visibleText(const QString& text);
