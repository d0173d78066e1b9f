// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/folder_section.h"

#include "common/card_file.h"
#include "common/card_monitor.h"
#include "common/session.h"
#include "common/ui/controls.h"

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
      m_chooser(*services.folders), m_monitor(new CardMonitor(*services.volumes, this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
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
    m_folder = defaultFolder();
    exchange.bindText(field, &m_folder, 0);
    // A folder typed by hand is the folder at once: a later reload of the fields (a rule's
    // correction, a mode switch) must not put the old one back, nor a card that comes.
    connect(field, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_folder = text;
        m_followsCards = false;
    });
    connect(select, &QPushButton::clicked, this, &FolderSection::selectFolder);
    // A card pulled a moment ago must not be offered when the list opens.
    connect(m_cards->menu(), &QMenu::aboutToShow, m_monitor, &CardMonitor::refresh);
    connect(m_monitor, &CardMonitor::cardsChanged, this, &FolderSection::onCardsChanged);
}

const QList<CardVolume>& FolderSection::cards() const {
    return m_monitor->cards();
}

QString FolderSection::defaultFolder() const {
    return QDir::toNativeSeparators(defaultCardFolder(m_monitor->cards()));
}

void FolderSection::onCardsChanged() {
    showCards();
    // A card put in after the window opened becomes the folder while the field still shows the
    // default; a folder the user typed or chose stays whatever comes or goes. Only the field
    // changes: a reload of every field would undo what is being typed elsewhere.
    if (!m_followsCards)
        return;
    m_folder = defaultFolder();
    findChild<QLineEdit*>(QString::number(m_ids.field))->setText(m_folder);
}

void FolderSection::fillTexts() {
    findChild<QPushButton*>(QString::number(m_ids.button))->setText(uiText("common.select"));
    findChild<QLineEdit*>(QString::number(m_ids.field))
        ->setAccessibleName(uiText("common.folder_name"));
    m_cards->setText(uiText("cards.button"));
    m_cards->setAccessibleName(uiText("cards.name"));
    showCards();
}

void FolderSection::selectFolder() {
    const QString chosen = m_chooser.choose(window(), m_folder);
    m_followsCards = chosen.isEmpty();
    useFolder(chosen.isEmpty() ? defaultFolder() : chosen);
}

void FolderSection::useFolder(const QString& folder) {
    m_folder = QDir::toNativeSeparators(folder);
    m_exchange.load();
}

void FolderSection::showCards() {
    const QList<CardVolume>& cards = m_monitor->cards();
    QMenu* menu = m_cards->menu();
    menu->clear();
    QStringList names;
    for (const CardVolume& card : cards)
        names << cardDisplayName(card, session().language);
    for (qsizetype index = 0; index < cards.size(); ++index) {
        const QString root = cards.at(index).rootPath;
        // Two cards of the same make and size look alike; their folders tell them apart.
        const QString name =
            names.count(names.at(index)) > 1
                ? QStringLiteral("%1 - %2").arg(names.at(index), QDir::toNativeSeparators(root))
                : names.at(index);
        menu->addAction(literalMenuText(name), this, [this, root] {
            m_followsCards = false;
            useFolder(root);
        });
    }
    if (cards.isEmpty())
        menu->addAction(uiText("cards.none"))->setEnabled(false);
    m_cards->setEnabled(!cards.isEmpty());
    m_cards->setToolTip(uiText(cards.isEmpty() ? "cards.none" : "cards.tip"));
}
