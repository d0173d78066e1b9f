// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What `velltarn-setup --help` and `--version` print. They are answered before any window or
// display is needed, and the manual page is generated from the same text.
QString setupSummary();
QString setupHelpText();
QString setupVersionText();

// The text to print instead of starting the program, when the arguments ask for help or the
// version; nothing when the program should start. Other arguments are left to Qt (-platform,
// -style, ...).
std::optional<QString> setupInformationAnswer(const QStringList& arguments);
