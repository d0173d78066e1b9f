#pragma once

#include "common/message.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>
#include <optional>

// Writing a file into the card folder the user chose. Every file is built whole in memory and
// written through a temporary file that replaces the old one only once it is complete, so a
// pulled card or a failing write never leaves a truncated file behind.

// The folder a dialog shows before the user picks one: "C:\" on Windows, the home folder elsewhere.
QString defaultCardFolder();

// Record files keep their full paths within 99 characters (100 with the terminator), the limit
// of the cameras' own path handling.
inline constexpr int kRecordFilePathLimit = 99;

// Why `folder` cannot take `fileName`, or nothing when it can. With `pathLimit` > 0 the joined
// path must not be longer than that many characters.
std::optional<Message> checkCardFolder(const QString& folder, const QString& fileName,
                                       int pathLimit = 0);

// Writes `bytes` to `fileName` in `folder`; nothing or a reason. `writeBytes` performs the
// actual write into the open temporary file (replaceable in tests to simulate a failing card).
using ByteWriter = std::function<qint64(QIODevice&, const QByteArray&)>;
std::optional<Message> writeCardFile(const QString& folder, const QString& fileName,
                                     const QByteArray& bytes, int pathLimit = 0,
                                     const ByteWriter& writeBytes = {});
