#pragma once

#include "common/ui/data_exchange.h"
#include "common/ui/services.h"

#include <QWidget>

// The card folder: the Select button, which opens the folder browser, and the folder field,
// which may also be typed into. Cancelling the browser gives the default folder.
class FolderSection : public QWidget {
    Q_OBJECT
  public:
    struct Ids {
        int button;
        int field;
    };
    FolderSection(QWidget* parent, Ids ids, QString& folder, DataExchange& exchange,
                  FolderChooser& chooser);

    void fillTexts();

  private:
    void selectFolder();

    Ids m_ids;
    QString& m_folder;
    DataExchange& m_exchange;
    FolderChooser& m_chooser;
};
