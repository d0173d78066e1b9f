// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cards/card_volumes.h"

#include <QObject>
#include <QTimer>
#include <memory>

// Watches for cards coming and going while a window is open, so that a card put into the reader
// is offered without a restart. Where the source reports changes (UDisks2) the monitor listens;
// elsewhere it asks again every poll.
//
// A listing may take long (a mount that stopped answering, a busy service), and the window must
// keep painting meanwhile, so the source is asked on a thread of its own. A listing that answers
// within a moment is taken at once, so that a window opens showing the cards; a slower one
// arrives later through cardsChanged(), and until then the cards read before stay.
class CardMonitor : public QObject {
    Q_OBJECT
  public:
    static constexpr int kPollMilliseconds = 2000;
    // How long the window thread waits for a listing before going on without it.
    static constexpr int kWaitMilliseconds = 50;

    // Reads the cards at once and then on every change (or poll); `source` must outlive the
    // monitor and every listing it started.
    explicit CardMonitor(const VolumeSource& source, QObject* parent = nullptr);
    ~CardMonitor() override;

    const QList<CardVolume>& cards() const { return m_cards; }

    // Asks for the cards now; emits cardsChanged() when they differ from the last reading. While
    // a listing is still on its way, it is not started again but followed by one more.
    void refresh();

  Q_SIGNALS:
    void cardsChanged();

  private:
    struct Listing;
    void takeListing();
    void apply(QList<CardVolume> cards);

    const VolumeSource& m_source;
    QList<CardVolume> m_cards;
    std::shared_ptr<Listing> m_listing; // the listing on its way, if any
    bool m_askAgain = false;
    QTimer m_poll;
};
