/*
 * Shows the remote hour as a labelled list with its unit, inside a group box when the ids name a
 * frame and directly in the section otherwise. The ids are kept because fillTexts() needs the same
 * label and list again. A chosen row goes into the form before takeValues() runs.
 */
#include "mms/ui/remote_hour_section.h"

#include "common/ui/controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

RemoteHourSection::RemoteHourSection(QWidget* parent, const Context& context, RemoteHourIds ids)
    : MmsSection(parent, context), m_ids(ids) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QWidget* holder = this;
    if (ids.frame != 0) {
        auto* frame = new QGroupBox(this);
        frame->setObjectName(QString::number(ids.frame));
        outer->addWidget(frame);
        holder = frame;
    }
    auto* grid = new QGridLayout;
    // The grid is attached before it is filled, so that Qt moves widgets made with the section as
    // parent into the group box when they are added.
    if (holder == this)
        outer->addLayout(grid);
    else
        holder->setLayout(grid);
    QComboBox* list = addList(grid, 0, 0, ids.label, ids.list, "remote-hour");
    grid->addWidget(makeLabel(this, MmsControl::HourUnit), 0, 2);
    grid->setColumnStretch(3, 1);
    connect(list, &QComboBox::activated, this, [this](int index) {
        form().remoteHour = index;
        takeValues();
    });
}

void RemoteHourSection::fillTexts() {
    labelField(m_ids.label, "remote-hour");
    control<QLabel>(MmsControl::HourUnit)->setText(uiText("mms.hour"));
    fillList(m_ids.list, "remote-hour");
}
