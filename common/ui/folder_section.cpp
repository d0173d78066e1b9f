#include "common/ui/folder_section.h"

#include "common/card_file.h"
#include "common/ui/controls.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

FolderSection::FolderSection(QWidget* parent, Ids ids, QString& folder, DataExchange& exchange,
                             FolderChooser& chooser)
    : QWidget(parent), m_ids(ids), m_folder(folder), m_exchange(exchange), m_chooser(chooser) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    QPushButton* select = makeButton(this, ids.button);
    row->addWidget(select);
    QLineEdit* field = makeTextEdit(this, ids.field);
    tagField(field, "folder");
    row->addWidget(field, 1);
    exchange.bindText(field, &m_folder, 0);
    // A folder typed by hand is the folder at once: a later reload of the fields (a rule's
    // correction, a mode switch) must not put the old one back.
    connect(field, &QLineEdit::textEdited, this, [this](const QString& text) { m_folder = text; });
    connect(select, &QPushButton::clicked, this, &FolderSection::selectFolder);
}

void FolderSection::fillTexts() {
    findChild<QPushButton*>(QString::number(m_ids.button))->setText(uiText("common.select"));
    findChild<QLineEdit*>(QString::number(m_ids.field))
        ->setAccessibleName(uiText("common.folder_name"));
}

void FolderSection::selectFolder() {
    QString chosen = m_chooser.choose(window(), m_folder);
    if (chosen.isEmpty())
        chosen = defaultCardFolder();
    m_folder = QDir::toNativeSeparators(chosen);
    m_exchange.load();
}
