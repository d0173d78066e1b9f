// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/ui/serial_section.h"

#include "gui/controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Lays out the serial number's switch and its character lists in one row. The lists all share the
// binding of the first field the switch unlocks, so that field must exist in the table. All values
// here are list choices, so they move between controls and form in showSelections and
// readSelections.
SerialSection::SerialSection(QWidget* parent, const Context& context)
    : CameraSection(parent, context), m_switch(cameraField("serial-number")) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(this);
    outer->addWidget(group);
    auto* row = new QHBoxLayout(group);
    QLabel* label = makeLabel(group, ids().serialLabel);
    QComboBox* list = makeFieldList(group, ids().serialList, field(m_switch));
    label->setBuddy(list);
    row->addWidget(label);
    row->addWidget(list);
    const FieldBinding serial = field(*rowsUnlockedBy(cameraFields(), m_switch.key).at(0));
    for (int digit : ids().serialDigits)
        row->addWidget(makeFieldList(group, digit, serial));
    row->addStretch();
    connect(list, &QComboBox::activated, this, [this] {
        // Saving comes before loading, or the load would put older values over what the user has
        // typed but not yet saved.
        exchange().save(DataExchange::Strictness::WhileTyping);
        updateLocks();
        exchange().load();
    });
}

void SerialSection::fillTexts() {
    fillFieldList(ids().serialList, m_switch);
    setLabelText(control<QLabel>(ids().serialLabel), uiText(this, m_switch.label));
    // The ids decide how many characters there are, and the same index picks the form's value.
    for (size_t index = 0; index < ids().serialDigits.size(); ++index) {
        auto* digit = control<QComboBox>(ids().serialDigits[index]);
        setComboItems(digit, serialCharacters(), form().serialDigits[index]);
        // The lists have no labels of their own, so each gets a spoken name, numbered from 1.
        digit->setAccessibleName(uiText(this, "camera.serial_digit_name").arg(index + 1));
    }
}

void SerialSection::showSelections() {
    const CameraForm& values = form();
    showField(ids().serialList, m_switch, values);
    for (size_t index = 0; index < ids().serialDigits.size(); ++index)
        select(ids().serialDigits[index], values.serialDigits[index]);
}

void SerialSection::readSelections(CameraForm& values) const {
    readField(ids().serialList, m_switch, values);
    // The form keeps the position in the list, not the character: with "0" to "9" first, 10 means
    // "A".
    for (size_t index = 0; index < ids().serialDigits.size(); ++index)
        values.serialDigits[index] = selection(ids().serialDigits[index]);
}
