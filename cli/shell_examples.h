// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// How the help names a card folder and loops over every card, in the words of this platform's
// own shell, so that an example can be typed as it stands.
struct ShellExamples {
    // A card's folder as the system shows it: "/media/card", "E:\".
    QString cardFolder;
    // A folder named "card" in the current folder, which --out takes as a folder, not a card.
    QString folderNamedCard;
    // What starts a comment line, and what ends a line that the next one continues.
    QString comment;
    QString lineContinuation;
    // The lines of a loop that writes the profile stand.json to every card and ejects each.
    QStringList everyCardLoop;
};

const ShellExamples& shellExamples();
