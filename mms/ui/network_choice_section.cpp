/*
 * Offers a country and an operator list and stores the chosen rows in the form, unless the form is
 * in Manual mode. Choosing a country refills the operator list, and choosing an operator runs
 * takeValues(). showDirectory() and showOther() switch what the two lists hold without changing
 * the form's country and operator themselves.
 */
#include "mms/ui/network_choice_section.h"

#include "app/session.h"
#include "common/ui/controls.h"
#include "mms/operator_directory.h"
#include "mms/ui/mms_control_ids.h"
#include "records/control_record.h"

#include <QComboBox>
#include <QGridLayout>

NetworkChoiceSection::NetworkChoiceSection(QWidget* parent, const Context& context)
    : MmsSection(parent, context) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    QComboBox* country =
        addList(grid, 0, 0, MmsControl::CountryLabel, MmsControl::Country, "country");
    QComboBox* network =
        addList(grid, 0, 2, MmsControl::OperatorLabel, MmsControl::Operator, "operator");
    connect(country, &QComboBox::activated, this, &NetworkChoiceSection::onCountryChosen);
    connect(network, &QComboBox::activated, this, [this](int index) {
        if (form().mode != kManualMode)
            form().operatorIndex = index;
        takeValues();
    });
}

void NetworkChoiceSection::fillTexts() {
    labelField(MmsControl::CountryLabel, "country");
    labelField(MmsControl::OperatorLabel, "operator");
    showDirectory();
}

void NetworkChoiceSection::showDirectory() {
    fillList(MmsControl::Country, "country");
    fillList(MmsControl::Operator, "operator");
}

void NetworkChoiceSection::showOther() {
    const QStringList other{otherEntryName(session().language)};
    setComboItems(control<QComboBox>(MmsControl::Country), other, 0);
    setComboItems(control<QComboBox>(MmsControl::Operator), other, 0);
}

void NetworkChoiceSection::onCountryChosen(int index) {
    // In Manual mode the list holds only "Other", which chooses nothing.
    if (form().mode != kManualMode) {
        form().country = index;
        // An operator index counts within one country: 8 is the last of the United Kingdom's nine,
        // but China has only two. Both values are stored before the list is filled, since its
        // options are looked up by the form's country.
        form().operatorIndex = 0;
        fillList(MmsControl::Operator, "operator");
    }
    showValues();
}
