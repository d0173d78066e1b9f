// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/ui/data_exchange.h"
#include "common/ui/services.h"

#include <QWidget>

class CardMonitor;
class QToolButton;

// The card folder: the Select button, which opens the folder browser, the folder field, which
// may also be typed into, and the Cards button, which offers the cards in the computer's card
// readers. Until the user types or chooses a folder the field shows the default folder, which
// follows the cards: the one card in the readers, else the home folder. Cancelling the browser
// gives the default folder again.
class FolderSection : public QWidget {
    Q_OBJECT
  public:
    // The Cards button is the same control in every dialog.
    static constexpr int kCardsButtonId = 1203;

    struct Ids {
        int button;
        int field;
    };
    FolderSection(QWidget* parent, Ids ids, QString& folder, DataExchange& exchange,
                  const Services& services);

    void fillTexts();
    // The cards in the readers as last seen.
    const QList<CardVolume>& cards() const;

  private:
    void selectFolder();
    void useFolder(const QString& folder);
    void showCards();
    void onCardsChanged();
    // The one card in the readers, else the home folder.
    QString defaultFolder() const;

    Ids m_ids;
    QString& m_folder;
    DataExchange& m_exchange;
    FolderChooser& m_chooser;
    CardMonitor* m_monitor;
    QToolButton* m_cards;
    // The field shows the default folder: the user has not typed or chosen one.
    bool m_followsCards = true;
};
