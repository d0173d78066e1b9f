// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/file_fields.h"

#include <QByteArray>
#include <optional>

// setup.dat and smtp.dat as inspect shows them: the engine's reading, every value under the
// name of its command-line key. With the model known, its dialog's lists name the positions
// that depend on it, and its dialog tells the smtp.dat header variant. Texts are read in the
// OEM code page `codePage`.
InspectedFile readSetupFileForInspect(const QByteArray& bytes, std::optional<int> model,
                                      const QByteArray& codePage);
InspectedFile readSmtpFileForInspect(const QByteArray& bytes, std::optional<int> model,
                                     const QByteArray& codePage);
