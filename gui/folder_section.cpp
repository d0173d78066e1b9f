// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/folder_section.h"

#include "cards/card_batch.h"
#include "cards/card_file.h"
#include "cards/card_monitor.h"
#include "common/preferences.h"
#include "common/text_table.h"
#include "gui/access_keys.h"
#include "gui/controls.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {
// Menu texts take "&" as the mark of a shortcut letter; a label "R&D" must show as it is.
QString literalMenuText(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
} // namespace

FolderSection::FolderSection(QWidget* parent, Ids ids, QString& folder, DataExchange& exchange,
                             const Services& services)
    : QWidget(parent), m_ids(ids), m_folder(folder), m_exchange(exchange),
      m_chooser(*services.folders), m_preferences(*services.preferences),
      m_monitor(new CardMonitor(*services.volumes, this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    markCommandRow(this);
    QPushButton* select = makeButton(this, ids.button);
    row->addWidget(select);
    QLineEdit* field = makeTextEdit(this, ids.field);
    tagField(field, "folder");
    row->addWidget(field, 1);
    m_cards = new QToolButton(this);
    m_cards->setObjectName(QString::number(kCardsButtonId));
    m_cards->setFocusPolicy(Qt::StrongFocus);
    m_cards->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_cards->setPopupMode(QToolButton::InstantPopup);
    m_cards->setMenu(new QMenu(m_cards));
    row->addWidget(m_cards);
    exchange.bindText(field, &m_folder, 0);
    showDefault();
    // A folder typed by hand is the folder at once: a later reload of the fields (a rule's
    // correction, a mode switch) must not put the old one back, nor a card that comes.
    connect(field, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_folder = text;
        m_shows = Shows::OwnFolder;
        m_cardGone = false;
        this->showGoneNote(QString());
    });
    connect(select, &QPushButton::clicked, this, &FolderSection::selectFolder);
    // A card pulled a moment ago must not be offered when the list opens.
    connect(m_cards->menu(), &QMenu::aboutToShow, m_monitor, &CardMonitor::refresh);
    connect(m_monitor, &CardMonitor::cardsChanged, this, &FolderSection::onCardsChanged);
}

const QList<CardVolume>& FolderSection::cards() const {
    return m_monitor->cards();
}

QLineEdit* FolderSection::field() const {
    return findChild<QLineEdit*>(QString::number(m_ids.field));
}

std::optional<CardVolume> FolderSection::goneCard() const {
    if (m_shows == Shows::Card && m_cardGone)
        return m_card;
    return std::nullopt;
}

std::optional<QList<CardVolume>> FolderSection::allCards() const {
    if (m_shows == Shows::AllCards)
        return m_monitor->cards();
    return std::nullopt;
}

CardDestination FolderSection::destinationFor(const LocalPath& folder) const {
    if (m_shows == Shows::Card && !m_cardGone && folder.shown() == cardFolder(*m_card).shown())
        return CardDestination(cardFolder(*m_card), m_card);
    return CardDestination(folder);
}

namespace {
// The card among `cards` that is `card`: the same folder, name and size. Put back after it was
// taken out, a card is listed again under its folder; another card mounted there is not it.
std::optional<CardVolume> sameCard(const QList<CardVolume>& cards, const CardVolume& card) {
    for (const CardVolume& present : cards) {
        if (present.rootPath == card.rootPath && present.label == card.label &&
            present.bytesTotal == card.bytesTotal)
            return present;
    }
    return std::nullopt;
}
} // namespace

void FolderSection::showGoneNote(const QString& note) {
    // In the empty field, whole as its tooltip, and for screen readers.
    field()->setPlaceholderText(note);
    field()->setToolTip(note);
    field()->setAccessibleDescription(note);
}

void FolderSection::setFieldText(const QString& text) {
    m_folder = text;
    field()->setText(text);
}

void FolderSection::showDefault() {
    const QList<CardVolume>& cards = m_monitor->cards();
    if (cards.size() == 1) {
        showCard(cards.constFirst());
        return;
    }
    m_shows = Shows::Default;
    m_cardGone = false;
    showGoneNote(QString());
    setFieldText(QDir::toNativeSeparators(defaultCardFolder(cards)));
}

void FolderSection::showCard(const CardVolume& card) {
    m_shows = Shows::Card;
    m_card = card;
    m_cardGone = false;
    showGoneNote(QString());
    setFieldText(cardFolder(card).shown());
}

void FolderSection::showAllCards() {
    m_shows = Shows::AllCards;
    m_cardGone = false;
    showGoneNote(QString());
    setFieldText(uiText(this, "cards.all").arg(m_monitor->cards().size()));
}

void FolderSection::onCardsChanged() {
    showCards();
    // A folder the user typed or chose stays whatever comes or goes.
    switch (m_shows) {
    case Shows::OwnFolder:
        return;
    case Shows::Default:
        showDefault();
        return;
    case Shows::AllCards:
        if (m_monitor->cards().size() >= 2)
            showAllCards();
        else
            showDefault();
        return;
    case Shows::Card:
        break;
    }
    const std::optional<CardVolume> present = sameCard(m_monitor->cards(), *m_card);
    if (present) {
        // Back again, or still there: the field shows it, with what it is known by now.
        if (m_cardGone || !(*present == *m_card))
            showCard(*present);
        return;
    }
    if (m_cardGone)
        return;
    // The field must not go on naming a folder that is only the empty place where the card was:
    // a file written there would stay on this computer.
    m_cardGone = true;
    setFieldText(QString());
    showGoneNote(localText(QStringLiteral("cards.gone"), interfaceLanguage(this))
                     .arg(cardDisplayName(*m_card, interfaceLanguage(this))));
}

void FolderSection::fillTexts() {
    findChild<QPushButton*>(QString::number(m_ids.button))->setText(uiText(this, "common.select"));
    field()->setAccessibleName(uiText(this, "common.folder_name"));
    m_cards->setText(uiText(this, "cards.button"));
    m_cards->setAccessibleName(uiText(this, "cards.name"));
    showCards();
}

void FolderSection::selectFolder() {
    RememberedPlaces places(m_preferences);
    // Without a card the field shows only the home folder; the folder where the file went last
    // time is the likelier start.
    const bool noCard = m_monitor->cards().isEmpty();
    const QString remembered = places.selectedFolder();
    const QString start =
        noCard && m_shows == Shows::Default && !remembered.isEmpty() ? remembered : m_folder;
    const QString chosen = m_chooser.choose(window(), start);
    if (chosen.isEmpty()) {
        showDefault();
        m_exchange.load();
        return;
    }
    if (noCard)
        places.setSelectedFolder(QDir::toNativeSeparators(chosen));
    m_shows = Shows::OwnFolder;
    m_cardGone = false;
    showGoneNote(QString());
    useFolder(chosen);
}

void FolderSection::useFolder(const QString& folder) {
    m_folder = QDir::toNativeSeparators(folder);
    m_exchange.load();
}

void FolderSection::showCards() {
    const QList<CardVolume>& cards = m_monitor->cards();
    QMenu* menu = m_cards->menu();
    menu->clear();
    const QStringList names = distinctCardNames(cards, interfaceLanguage(this));
    for (qsizetype index = 0; index < cards.size(); ++index) {
        const QString& name = names.at(index);
        menu->addAction(literalMenuText(name), this, [this, card = cards.at(index)] {
            showCard(card);
            m_exchange.load();
        });
    }
    if (cards.size() >= 2) {
        menu->addSeparator();
        menu->addAction(literalMenuText(uiText(this, "cards.all").arg(cards.size())), this, [this] {
            showAllCards();
            m_exchange.load();
        });
    }
    if (cards.isEmpty())
        menu->addAction(uiText(this, "cards.none"))->setEnabled(false);
    m_cards->setEnabled(!cards.isEmpty());
    m_cards->setToolTip(uiText(this, cards.isEmpty() ? "cards.none" : "cards.tip"));
}
