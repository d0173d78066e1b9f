// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

// The manual pages and the bash completion the build generated, and the tool they describe.

inline QString referenceFile(const QString& name) {
    return QStringLiteral(VELLTARN_REFERENCE_DIR "/") + name;
}

inline QString readReference(const QString& name) {
    QFile file(referenceFile(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A manual page's text without roff's escapes and font changes, as a reader finds the words.
inline QString manualText(const QString& name) {
    QString text = readReference(name);
    text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    text.replace(QStringLiteral("\\e"), QStringLiteral("\\"));
    text.remove(QRegularExpression(QStringLiteral("\\\\f[BIR]")));
    text.remove(QStringLiteral("\\&"));
    return text;
}

// Runs the built velltarn with `arguments` and gives what it printed.
inline QString velltarnOutput(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(VELLTARN_CLI_PATH), arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}
