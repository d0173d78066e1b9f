// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The platform's converter between text and an 8-bit code page named "IBM437" or "GBK": Qt's
// ICU-backed converters on Linux, the system's own code-page functions on Windows, whose Qt has no
// ICU. Both give the same bytes, so a card written on either reads the same in the camera.

// The bytes of one character (a surrogate pair counts as one), or nothing when the code page
// lacks it or would only give a look-alike.
std::optional<QByteArray> encodeOemCharacter(const QByteArray& codePage, const QString& character);
QString decodeOem(const QByteArray& codePage, const QByteArray& bytes);
