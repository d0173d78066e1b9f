// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/remote_hour_section.h"

#include "gui/controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

RemoteHourSection::RemoteHourSection(QWidget* parent, const Context& context, RemoteHourIds ids,
                                     const FieldBinding& hour)
    : FormSection(parent, context), m_ids(ids), m_hour(hour) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QGroupBox(this);
    if (ids.frame != 0)
        frame->setObjectName(QString::number(ids.frame));
    outer->addWidget(frame);
    auto* grid = new QGridLayout(frame);
    QComboBox* list = addList(grid, 0, 0, ids.label, ids.list, m_hour);
    grid->addWidget(makeLabel(this, ids.unit), 0, 2);
    grid->setColumnStretch(3, 1);
    connect(list, &QComboBox::activated, this, [this](int index) {
        *m_hour.number = index;
        takeValues();
    });
}

void RemoteHourSection::fillTexts() {
    labelField(control<QLabel>(m_ids.label), m_hour);
    control<QLabel>(m_ids.unit)->setText(uiText(this, m_ids.unitText));
    showSelections();
}

void RemoteHourSection::showSelections() {
    fillFieldList(control<QComboBox>(m_ids.list), m_hour);
}
