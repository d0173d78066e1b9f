// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ui/main_window.h"
#include "gui/services.h"

#include <memory>

class QDialog;

// The settings dialog that the catalogue names for a model behind a main-window button, when
// this version of the program has it.
bool settingsDialogAvailable(SetupChoice choice, int model);
std::unique_ptr<QDialog> createSettingsDialog(SetupChoice choice, int model,
                                              const Services& services);
