// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Text records on the card are 8-bit text in the computer's OEM code page: IBM437 normally,
// GBK on a Chinese system, whatever Windows names elsewhere (SystemLocale::oemCodePage). Each
// conversion is told the code page; characters it lacks become "?".

QByteArray oemCodePageForSystemLanguage(int systemLanguageId);
// The name of a code page Windows gives by number: 437 is "IBM437", 936 "GBK", others "CP850".
QByteArray oemCodePageForNumber(unsigned number);

QByteArray toOem(const QString& text, const QByteArray& codePage);
QString fromOem(const QByteArray& bytes, const QByteArray& codePage);

// Converts into `buffer` of `size` bytes with a terminating zero. Returns 0 and leaves the
// buffer untouched when it is too small, else 1.
int wideToOem(const QString& text, const QByteArray& codePage, char* buffer, int size);
