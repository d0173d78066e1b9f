// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/console.h"

#include <cstdio>

namespace {
// Writes a line as UTF-8 with its newline in a single call, then flushes, so that the line leaves
// the buffer at once even when the stream is a pipe.
void writeLine(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}
} // namespace

void printLine(const QString& text) {
    writeLine(stdout, text);
}

void printErrorLine(const QString& text) {
    writeLine(stderr, text);
}
