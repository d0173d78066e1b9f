#pragma once

#include "cli/decoded_file.h"

#include <QByteArray>
#include <optional>

// Reading setup.dat and smtp.dat back: the scrambling undone, the checksum tested with the
// file kind's addend, every field named. With the model known, its dialog's lists name the
// positions that depend on it.
DecodedFile decodeSetupFile(const QByteArray& bytes, std::optional<int> model);
DecodedFile decodeSmtpFile(const QByteArray& bytes, std::optional<int> model);
