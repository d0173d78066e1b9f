// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/named_value.h"

#include <QByteArray>
#include <QList>

// The camera keeps texts in the computer's OEM code page; a character that page lacks is
// written as "?", as the dialogs write it. The command line says so on stderr, so that a user
// learns before the trip to the camera that an address will not arrive as typed.
void warnAboutMissingCharacters(const QList<NamedValue>& texts, const QByteArray& codePage);
