// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/data_exchange.h"
#include "gui/services.h"

#include <QWidget>

class CardMonitor;
class QLineEdit;
class QToolButton;

// The card folder: the Select button, which opens the folder browser, the folder field, which
// may also be typed into, and the Cards button, which offers the cards in the computer's card
// readers. Until the user types or chooses a folder the field shows the default folder: the one
// card in the readers, else the home folder. A card the field shows, found so or chosen, stays
// there while other cards come and go; when it is taken out the field says so and no file is
// written in its place until it is back or the user chooses again. Cancelling the browser gives
// the default folder again; with no card in the readers the browser starts in the folder chosen
// there last, in this run or an earlier one. With two cards or more the list also offers all of
// them at once, for a stack of cameras set up alike: the field then says how many, and follows the
// cards that come and go until fewer than two are left.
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

    // The card the field showed until it was taken out, while it is gone.
    std::optional<CardVolume> goneCard() const;
    // Where a file for `folder` goes: on the card the field shows, when `folder` is its folder.
    CardDestination destinationFor(const LocalPath& folder) const;
    // The cards a file goes to when the field shows all cards, as listed now; else nothing.
    std::optional<QList<CardVolume>> allCards() const;

  private:
    // What the field shows: the default folder, a card, every card, or a folder the user typed
    // or chose.
    enum class Shows { Default, Card, AllCards, OwnFolder };

    void selectFolder();
    void useFolder(const QString& folder);
    void showCards();
    void onCardsChanged();
    // The default folder, which is the card when there is exactly one.
    void showDefault();
    void showCard(const CardVolume& card);
    void showAllCards();
    // Puts `text` into the field alone: a reload of every field would undo what is being typed
    // elsewhere.
    void setFieldText(const QString& text);
    // Says in the field that the card it showed is gone; an empty note clears it.
    void showGoneNote(const QString& note);
    QLineEdit* field() const;

    Ids m_ids;
    QString& m_folder;
    DataExchange& m_exchange;
    FolderChooser& m_chooser;
    PreferenceStore& m_preferences;
    CardMonitor* m_monitor;
    QToolButton* m_cards;
    Shows m_shows = Shows::Default;
    std::optional<CardVolume> m_card; // the card shown
    bool m_cardGone = false;          // the card shown was taken out
};
