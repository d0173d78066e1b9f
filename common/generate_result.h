// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/message.h"

#include <QByteArray>
#include <QString>
#include <variant>

// Why Generate writes nothing: the message its window shows, and the setting it concerns (the
// key its control is tagged with, "account"), so that a window can put the focus there and the
// command line can name the key. The key is empty where a check concerns no single setting.
struct GenerateRefusal {
    Message message;
    QString field;

    bool operator==(const GenerateRefusal&) const = default;
};

// What a Generate gives: the file's bytes, ready for the card, or the first refusal.
using GenerateResult = std::variant<QByteArray, GenerateRefusal>;
