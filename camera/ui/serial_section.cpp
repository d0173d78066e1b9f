#include "camera/ui/serial_section.h"

#include "common/ui/controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

SerialSection::SerialSection(QWidget* parent, const Context& context)
    : CameraSection(parent, context) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(this);
    outer->addWidget(group);
    auto* row = new QHBoxLayout(group);
    QLabel* label = makeLabel(group, ids().serialLabel);
    QComboBox* list = makeCombo(group, ids().serialList);
    label->setBuddy(list);
    row->addWidget(label);
    row->addWidget(list);
    for (int digit : ids().serialDigits)
        row->addWidget(makeCombo(group, digit));
    row->addStretch();
    connect(list, &QComboBox::activated, this, [this] {
        exchange().save(DataExchange::Strictness::WhileTyping);
        updateLocks();
        exchange().load();
    });
}

void SerialSection::fillTexts() {
    setComboItems(control<QComboBox>(ids().serialList), uiOptions("camera.off_on"),
                  form().serialNo);
    setLabelText(control<QLabel>(ids().serialLabel), uiText("camera.serial_no"));
    for (size_t index = 0; index < ids().serialDigits.size(); ++index) {
        auto* digit = control<QComboBox>(ids().serialDigits[index]);
        setComboItems(digit, serialCharacters(), form().serialDigits[index]);
        digit->setAccessibleName(uiText("camera.serial_digit_name").arg(index + 1));
    }
}

void SerialSection::showSelections(const CameraForm& values) {
    select(ids().serialList, values.serialNo);
    for (size_t index = 0; index < ids().serialDigits.size(); ++index)
        select(ids().serialDigits[index], values.serialDigits[index]);
}

void SerialSection::readSelections(CameraForm& values) const {
    values.serialNo = selection(ids().serialList);
    for (size_t index = 0; index < ids().serialDigits.size(); ++index)
        values.serialDigits[index] = selection(ids().serialDigits[index]);
}

void SerialSection::updateLocks() {
    const bool on = selection(ids().serialList) > 0;
    for (int digit : ids().serialDigits)
        control<QComboBox>(digit)->setEnabled(on);
}
