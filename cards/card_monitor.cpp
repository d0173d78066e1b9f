// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_monitor.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

// What a listing thread and the monitor share. The thread may outlive the monitor; it then
// finds `monitor` cleared and drops its answer.
struct CardMonitor::Listing {
    // Guards the two members below, which the listing thread and the monitor's thread both use.
    std::mutex mutex;
    std::condition_variable answered;
    // Nothing until the thread has answered; an empty list is an answer too, meaning no cards.
    std::optional<QList<CardVolume>> cards;
    CardMonitor* monitor = nullptr;
};

CardMonitor::CardMonitor(const VolumeSource& source, QObject* parent)
    : QObject(parent), m_source(source) {
    if (!source.watch(this, [this] { refresh(); })) {
        m_poll.setInterval(kPollMilliseconds);
        connect(&m_poll, &QTimer::timeout, this, &CardMonitor::refresh);
        m_poll.start();
    }
    refresh();
}

CardMonitor::~CardMonitor() {
    if (m_listing) {
        // Waits at most for the thread to store and post its answer, not for the listing, which
        // runs without the mutex.
        const std::lock_guard lock(m_listing->mutex);
        m_listing->monitor = nullptr;
    }
}

void CardMonitor::refresh() {
    if (m_listing) {
        // Requests are merged: five during one listing lead to a single further listing.
        m_askAgain = true;
        return;
    }
    auto listing = std::make_shared<Listing>();
    listing->monitor = this;
    m_listing = listing;
    // Captures the shared listing and the source but not the monitor, which may be gone before the
    // source answers.
    std::thread([listing, source = &m_source] {
        QList<CardVolume> cards = presentCards(*source);
        const std::lock_guard lock(listing->mutex);
        listing->cards = std::move(cards);
        listing->answered.notify_all();
        // Posted while the monitor cannot be destroyed; a posted call dies with its receiver.
        if (listing->monitor)
            QMetaObject::invokeMethod(listing->monitor, &CardMonitor::takeListing,
                                      Qt::QueuedConnection);
    }).detach();
    std::unique_lock lock(listing->mutex);
    const bool quick =
        listing->answered.wait_for(lock, std::chrono::milliseconds(kWaitMilliseconds),
                                   [&listing] { return listing->cards.has_value(); });
    // takeListing() locks the same mutex, so holding it here would deadlock.
    lock.unlock();
    if (quick)
        takeListing();
}

void CardMonitor::takeListing() {
    // A quick listing is taken directly and also has a call posted; that later call finds nothing
    // here, or a newer listing that may not have answered yet.
    if (!m_listing)
        return;
    std::unique_lock lock(m_listing->mutex);
    if (!m_listing->cards)
        return;
    QList<CardVolume> cards = std::move(*m_listing->cards);
    m_listing->monitor = nullptr;
    // Unlocked before the reset, which may destroy the mutex.
    lock.unlock();
    // Cleared before apply(), so that a slot calling refresh() on cardsChanged() starts a new
    // listing.
    m_listing.reset();
    apply(std::move(cards));
    if (m_askAgain) {
        m_askAgain = false;
        refresh();
    }
}

void CardMonitor::apply(QList<CardVolume> cards) {
    // The order counts in this comparison, but the cards come sorted by path, so an unchanged set
    // stays silent.
    if (cards == m_cards)
        return;
    m_cards = std::move(cards);
    Q_EMIT cardsChanged();
}
