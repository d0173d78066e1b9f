// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/ui/wireless_password_section.h"

#include "gui/colours.h"
#include "gui/controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

WirelessPasswordSection::WirelessPasswordSection(QWidget* parent, const Context& context)
    : CameraSection(parent, context), m_switch(cameraField("wireless-password-switch")) {
    const WirelessPasswordIds& ids = this->ids().wireless;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(this);
    outer->addWidget(group);
    auto* row = new QHBoxLayout(group);
    QLabel* label = makeLabel(group, ids.label);
    QComboBox* list = makeFieldList(group, ids.list, field(m_switch));
    label->setBuddy(list);
    QLineEdit* code = makeFieldDigits(group, ids.edit,
                                      field(*rowsUnlockedBy(cameraFields(), m_switch.key).at(0)));
    row->addWidget(label);
    row->addWidget(list);
    row->addWidget(code);
    row->addStretch();
    // The code takes no part in the data exchange: Get Time and the date format show the
    // exchanged values again, and a code typed since the last exchange would give way to the
    // one the dialog opened with. It is shown when a form replaces the dialog's values and read
    // as it stands when a file or profile is made.
    code->setText(form().wirelessPassword);
    // The switch only unlocks the code; nothing else is read or changed.
    connect(list, &QComboBox::activated, this, [this] { updateLocks(); });
}

void WirelessPasswordSection::fillTexts() {
    const WirelessPasswordIds& ids = this->ids().wireless;
    const QString name = uiText(this, m_switch.label);
    setLabelText(control<QLabel>(ids.label), name);
    fillFieldList(ids.list, m_switch);
    control<QLineEdit>(ids.edit)->setAccessibleName(name);
    namePart(control<QComboBox>(ids.list), name, uiText(this, "camera.wireless_switch_name"));
}

void WirelessPasswordSection::showSelections() {
    const CameraForm& values = form();
    showField(ids().wireless.list, m_switch, values);
    control<QLineEdit>(ids().wireless.edit)->setText(values.wirelessPassword);
}

void WirelessPasswordSection::readSelections(CameraForm& values) const {
    readField(ids().wireless.list, m_switch, values);
    values.wirelessPassword = control<QLineEdit>(ids().wireless.edit)->text();
}
