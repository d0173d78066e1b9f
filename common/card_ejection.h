// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/local_path.h"

#include <QString>

// Ejecting a card once its files are written, so the user can pull it at once: its file system
// is unmounted, which writes everything still cached onto the card, and the reader is powered
// off where it can be. Both steps may wait on the system (a busy card, a password prompt), so
// windows call these from a thread of their own; they are safe to call from any thread.

struct EjectResult {
    bool ejected = false;
    // For the command line: that the card can be removed, or why it was not ejected.
    QString text;
    // Why not, as the system said it; empty once ejected.
    QString error;
};

class CardEjector {
  public:
    virtual ~CardEjector() = default;
    // Whether `folder` is the top folder of a card this computer can eject.
    virtual bool canEject(const LocalPath& folder) const = 0;
    virtual EjectResult eject(const LocalPath& folder) const = 0;
};
