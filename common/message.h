// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A message the user sees: the Chinese text when the interface language is Chinese (1),
// the English text otherwise.
struct Message {
    QString english;
    QString chinese;

    QString forLanguage(int language) const { return language == 1 ? chinese : english; }
    bool operator==(const Message&) const = default;
};

Message rangeMessage(int min, int max);
