#pragma once

#include "common/ui/data_exchange.h"
#include "common/ui/services.h"

#include <QWidget>

class CardMonitor;
class QToolButton;

// The card folder: the Select button, which opens the folder browser, the folder field, which
// may also be typed into, and the Cards button, which offers the cards in the computer's card
// readers. Cancelling the browser gives the default folder.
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

  private:
    void selectFolder();
    void useFolder(const QString& folder);
    void showCards();

    Ids m_ids;
    QString& m_folder;
    DataExchange& m_exchange;
    FolderChooser& m_chooser;
    const VolumeSource& m_volumes;
    CardMonitor* m_monitor;
    QToolButton* m_cards;
};
