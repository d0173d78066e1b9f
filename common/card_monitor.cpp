/*
 * Polls a volume source on a timer and signals when the cards differ from the last reading.
 */
#include "common/card_monitor.h"

CardMonitor::CardMonitor(const VolumeSource& source, QObject* parent)
    : QObject(parent), m_source(source), m_cards(presentCards(source)) {
    m_poll.setInterval(kPollMilliseconds);
    connect(&m_poll, &QTimer::timeout, this, &CardMonitor::refresh);
    m_poll.start();
}

void CardMonitor::refresh() {
    QList<CardVolume> cards = presentCards(m_source);
    if (cards == m_cards)
        return;
    // Stored first, so slots calling cards() see the new list.
    m_cards = std::move(cards);
    Q_EMIT cardsChanged();
}
