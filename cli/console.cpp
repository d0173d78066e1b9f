// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/console.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
// The error of the first line that did not reach standard output; 0 while all did.
int firstOutputError = 0;

bool writeLine(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8() + '\n';
    errno = 0;
    const size_t written =
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    const bool flushed = std::fflush(stream) == 0;
    return written == static_cast<size_t>(bytes.size()) && flushed && !std::ferror(stream);
}
} // namespace

void printLine(const QString& text) {
    if (!writeLine(stdout, text) && firstOutputError == 0)
        firstOutputError = errno != 0 ? errno : EIO;
}

void printErrorLine(const QString& text) {
    // Where the error stream is lost too, nothing is left to tell; the exit code still tells.
    writeLine(stderr, text);
}

std::optional<QString> standardOutputFailure() {
    if (firstOutputError == 0)
        return std::nullopt;
    return QString::fromLocal8Bit(std::strerror(firstOutputError));
}

void reserveStandardStreams() {
    // Windows opens files as handles, which never take a standard stream's place.
#ifndef Q_OS_WIN
    // In order: open() takes the lowest free number, which is then the stream's own.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) == -1 && errno == EBADF) {
            // Read-only: a line printed on it fails, and the failure reaches the exit code.
            const int reserved = open("/dev/null", O_RDONLY);
            if (reserved != stream && reserved >= 0)
                close(reserved);
        }
    }
#endif
}
