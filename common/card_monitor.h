#pragma once

#include "common/card_volumes.h"

#include <QObject>
#include <QTimer>

// Watches for cards coming and going while a window is open, so that a card put into the reader
// is offered without a restart. Reading the mount table is cheap, so a plain poll does.
class CardMonitor : public QObject {
    Q_OBJECT
  public:
    static constexpr int kPollMilliseconds = 2000;

    // Reads the cards at once and then every poll; `source` must outlive the monitor.
    explicit CardMonitor(const VolumeSource& source, QObject* parent = nullptr);

    const QList<CardVolume>& cards() const { return m_cards; }

    // Reads the cards now; emits cardsChanged() when they differ from the last reading.
    void refresh();

  Q_SIGNALS:
    void cardsChanged();

  private:
    const VolumeSource& m_source;
    QList<CardVolume> m_cards;
    QTimer m_poll;
};
