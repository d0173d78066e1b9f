#pragma once

#include "common/named_value.h"

#include <QList>

// The camera keeps texts in the computer's OEM code page; a character that page lacks is
// written as "?", and a text whose bytes do not fit its record (Chinese in GBK takes two bytes
// a character) is written empty, as the dialogs write them. The command line says so on
// stderr, so that a user learns before the trip to the camera that an address will not arrive
// as typed.
void warnAboutUnwritableTexts(const QList<NamedValue>& texts);
