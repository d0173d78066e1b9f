// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cards/card_volumes.h"

#include <QByteArray>
#include <QList>
#include <chrono>
#include <functional>
#include <memory>

// Questions put to mounted file systems (their size, whether this user may write there). A mount
// whose server has gone (a stopped FUSE daemon, a dead network share, a failing card reader)
// never answers, and no thread that asks it can be woken. So each question runs on a thread of
// its own, the asker waits no longer than a time limit, and a mount that did not answer in time
// is skipped until its thread comes back: one stuck thread per stuck mount, never one per
// listing.
class MountProbes {
  public:
    // What one mount answers: the volumes it holds, none when it is no card's.
    using Probe = std::function<QList<MountedVolume>()>;
    struct Question {
        QByteArray mountPoint; // as the system spells it; one thread per mount point at a time
        Probe probe;
    };

    static constexpr std::chrono::milliseconds kDefaultLimit{1500};

    explicit MountProbes(std::chrono::milliseconds limit = kDefaultLimit);

    // The answers of those `questions` that answered within the limit, in order. A question still
    // on its way from an earlier listing is awaited, not asked again; one that has been on its way
    // longer than the limit is skipped at once.
    QList<MountedVolume> ask(const QList<Question>& questions) const;

  private:
    struct State;
    std::chrono::milliseconds m_limit;
    // Shared with the threads, which may end long after this object.
    std::shared_ptr<State> m_state;
};
