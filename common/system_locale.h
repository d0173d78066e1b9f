// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// What the computer says of itself that the start-up rules and the card's texts depend on, read
// once when a program starts. Tests make their own.
struct SystemLocale {
    // The system's default language as a Windows language ID (2052 is Chinese, PRC). Linux
    // derives it from the locale.
    int languageId = 1033;
    // The code page of the texts in setup.dat and smtp.dat: Windows gives its OEM code page;
    // Linux has none and takes GBK on a Chinese system, IBM437 elsewhere.
    QByteArray oemCodePage = "IBM437";
};

SystemLocale systemLocale();
