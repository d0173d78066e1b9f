// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/network_choice_section.h"

#include "common/ui/controls.h"
#include "network/list_order.h"
#include "network/operator_directory.h"
#include "records/control_record.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>

NetworkChoiceSection::NetworkChoiceSection(QWidget* parent, const Context& context, Ids ids)
    : FormSection(parent, context), m_ids(ids) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    QComboBox* country = addList(grid, 0, 0, ids.countryLabel, ids.country, "country");
    QComboBox* network = addList(grid, 0, 2, ids.operatorLabel, ids.operatorList, "operator");
    country->installEventFilter(this);
    network->installEventFilter(this);
    connect(country, &QComboBox::activated, this, &NetworkChoiceSection::onCountryChosen);
    connect(network, &QComboBox::activated, this, [this](int position) {
        if (!manual())
            number("operator") = indexAt(m_ids.operatorList, position);
        takeValues();
    });
}

bool NetworkChoiceSection::manual() const {
    return number("mode") == kManualMode;
}

void NetworkChoiceSection::fillTexts() {
    labelField(m_ids.countryLabel, "country");
    labelField(m_ids.operatorLabel, "operator");
    showDirectory();
}

void NetworkChoiceSection::showSelections() {
    if (manual())
        showOther();
    else
        showDirectory();
}

void NetworkChoiceSection::showDirectory() {
    showAlphabetically(m_ids.country, "country");
    showAlphabetically(m_ids.operatorList, "operator");
}

void NetworkChoiceSection::showAlphabetically(int listId, const char* key) const {
    auto* list = control<QComboBox>(listId);
    const QStringList names = options(key);
    list->clear();
    for (int index : alphabeticalOrder(names, interfaceLanguage(this)))
        list->addItem(names.at(index), index);
    list->setCurrentIndex(list->findData(number(key)));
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
        number("country") = indexAt(m_ids.country, position);
        number("operator") = 0;
        showAlphabetically(m_ids.operatorList, "operator");
    }
    showValues();
}

bool NetworkChoiceSection::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return FormSection::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool typing =
        m_typing.isValid() && m_typing.elapsed() < QApplication::keyboardInputInterval();
    if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier && typing) {
        // The list searches its entries for the text of a key it has no use of its own for.
        QKeyEvent blank(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(watched, &blank);
        m_typing.start();
        return true;
    }
    if (!key->text().isEmpty() && key->text().at(0).isLetterOrNumber())
        m_typing.start();
    return FormSection::eventFilter(watched, event);
}
