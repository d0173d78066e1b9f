// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/path_arguments.h"

#include <QByteArrayList>
#include <QFile>

namespace {
// The list is created on first use and shared by the two functions below; until
// rememberSystemArguments has run it is empty and pathArgument falls back to the decoded text.
QByteArrayList& systemArguments() {
    static QByteArrayList arguments;
    return arguments;
}
} // namespace

void rememberSystemArguments(int argc, const char* const* argv) {
    QByteArrayList& arguments = systemArguments();
    arguments.clear();
    for (int index = 1; index < argc; ++index) {
        const QByteArray argument(argv[index]);
        // The whole argument is kept too, for paths given as a word of their own.
        arguments << argument;
        // "--out=DIR" carries the path after the sign.
        const qsizetype equals = argument.indexOf('=');
        // For "--out=card" the sign is at 5, so "card" from position 6 is added.
        if (argument.startsWith('-') && equals > 0)
            arguments << argument.mid(equals + 1);
    }
}

LocalPath pathArgument(const QString& value) {
#ifndef Q_OS_WIN
    for (const QByteArray& argument : systemArguments()) {
        if (QFile::decodeName(argument) == value)
            return LocalPath::fromSystemBytes(argument);
    }
#endif
    return LocalPath(value);
}
