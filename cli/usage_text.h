// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The help texts, and the tables they are made from. The manual page and the shell completion
// are generated from the same tables at build time, so none of them can disagree with another.
// The key lists come from the key tables, and which models offer a key from the models'
// dialogs, so the help never disagrees with what the commands accept.

struct CommandHelp {
    QString name;
    QStringList synopsis; // the command line after "velltarn NAME", one entry per printed line
    QStringList options;  // the options it takes besides --help and --version
    QString description;  // what it does, as `velltarn NAME --help` starts
};

// Every command, in the order the help lists them.
const QList<CommandHelp>& commandTable();

struct KeyHelp {
    QString name;
    QString values;          // what it takes, e.g. "on|off" or "HH:MM"
    QList<int> models;       // the models whose dialog offers it
    bool everyModel = false; // offered by every model that has the command's dialog
};

// The --set keys of `command` (menu, mms or smtp); empty for the other commands.
QList<KeyHelp> keyTable(const QString& command);

struct ExitCodeHelp {
    int code;
    QString meaning;
};
const QList<ExitCodeHelp>& exitCodeTable();

struct ExampleHelp {
    QString purpose;
    QStringList commandLine; // printed as lines continued by a backslash
};
const QList<ExampleHelp>& exampleTable();

// "1-3,5" for the models 1, 2, 3 and 5.
QString modelRanges(const QList<int>& models);

QString generalUsage();
QString commandUsage(const QString& command);
QString versionNumber();
QString versionText();
