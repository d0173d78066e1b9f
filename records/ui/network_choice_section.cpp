// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/network_choice_section.h"

#include "gui/controls.h"
#include "network/list_order.h"
#include "network/operator_directory.h"
#include "records/control_record.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

NetworkChoiceSection::NetworkChoiceSection(QWidget* parent, const Context& context, Ids ids,
                                           const Fields& fields)
    : FormSection(parent, context), m_ids(ids), m_fields(fields) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    QComboBox* country = addList(grid, 0, 0, ids.countryLabel, ids.country, m_fields.country);
    QComboBox* network = addList(grid, 0, 2, ids.operatorLabel, ids.operatorList, m_fields.network);
    country->installEventFilter(this);
    network->installEventFilter(this);
    connect(country, &QComboBox::activated, this, &NetworkChoiceSection::onCountryChosen);
    connect(network, &QComboBox::activated, this, [this](int position) {
        if (!manual())
            *m_fields.network.number = indexAt(m_ids.operatorList, position);
        takeValues();
    });
}

bool NetworkChoiceSection::manual() const {
    return *m_fields.mode.number == kManualMode;
}

void NetworkChoiceSection::fillTexts() {
    labelField(control<QLabel>(m_ids.countryLabel), m_fields.country);
    labelField(control<QLabel>(m_ids.operatorLabel), m_fields.network);
    showDirectory();
}

void NetworkChoiceSection::showSelections() {
    if (manual())
        showOther();
    else
        showDirectory();
}

void NetworkChoiceSection::showDirectory() {
    showAlphabetically(m_ids.country, m_fields.country);
    showAlphabetically(m_ids.operatorList, m_fields.network);
}

void NetworkChoiceSection::showAlphabetically(int listId, const FieldBinding& field) const {
    auto* list = control<QComboBox>(listId);
    const QStringList names = field.options();
    list->clear();
    for (int index : alphabeticalOrder(names, interfaceLanguage(this)))
        list->addItem(names.at(index), index);
    list->setCurrentIndex(list->findData(*field.number));
}

int NetworkChoiceSection::indexAt(int listId, int position) const {
    return control<QComboBox>(listId)->itemData(position).toInt();
}

void NetworkChoiceSection::showOther() {
    const QStringList other{otherEntryName(interfaceLanguage(this))};
    setComboItems(control<QComboBox>(m_ids.country), other, 0);
    setComboItems(control<QComboBox>(m_ids.operatorList), other, 0);
}

void NetworkChoiceSection::onCountryChosen(int position) {
    // In Manual mode the list holds only "Other", which chooses nothing.
    if (!manual()) {
        *m_fields.country.number = indexAt(m_ids.country, position);
        *m_fields.network.number = 0;
        showAlphabetically(m_ids.operatorList, m_fields.network);
    }
    showValues();
}

bool NetworkChoiceSection::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return FormSection::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The timer is invalid until the first letter is typed, and elapsed() has no defined result
    // before that, so isValid() is tested first.
    const bool typing =
        m_typing.isValid() && m_typing.elapsed() < QApplication::keyboardInputInterval();
    if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier && typing) {
        // The list searches its entries for the text of a key it has no use of its own for.
        QKeyEvent blank(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral(" "));
        // The replacement passes through this filter too: Key_unknown keeps it out of this branch,
        // and a blank is no letter or number, so it goes on to the list. Returning true then stops
        // the real space key, which would open the list.
        QCoreApplication::sendEvent(watched, &blank);
        m_typing.start();
        return true;
    }
    if (!key->text().isEmpty() && key->text().at(0).isLetterOrNumber())
        m_typing.start();
    return FormSection::eventFilter(watched, event);
}
