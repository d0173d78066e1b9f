// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/services.h"

// The program's run: start-up from the stored preferences, then the main window and the
// settings dialogs in turn. Leaving a settings dialog opens a fresh main window; closing the
// main window ends the run. One window at a time, in a flat loop rather than nested modal loops,
// so going back and forth any number of times costs nothing. The run's Session is the one
// `services` hands to every window.
class SetupApplication {
  public:
    explicit SetupApplication(const Services& services);

    int run();

  private:
    Services m_services;
};
