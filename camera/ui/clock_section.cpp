// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/ui/clock_section.h"

#include "gui/colours.h"
#include "gui/controls.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ClockSection::ClockSection(QWidget* parent, const Context& context, const ClockSource& clock)
    : CameraSection(parent, context), m_clock(clock) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(this);
    outer->addWidget(group);
    auto* row = new QHBoxLayout(group);
    QLabel* label = makeLabel(group, ids().clockLabel);
    QLineEdit* text = makeTextEdit(group, ids().clockEdit);
    tagField(text, "clock");
    setFieldLocked(text, !layout().clockEditable);
    text->setAlignment(Qt::AlignCenter);
    label->setBuddy(text);
    row->addWidget(label);
    row->addWidget(text, 1);
    QPushButton* getTime = makeButton(group, ids().getTimeButton);
    row->addWidget(getTime);
    exchange().bindText(text, &form().clockText, 0);
    connect(getTime, &QPushButton::clicked, this, &ClockSection::getTimePressed);
}

void ClockSection::fillTexts() {
    setLabelText(control<QLabel>(ids().clockLabel), uiText(this, "camera.set_clock"));
    control<QPushButton>(ids().getTimeButton)->setText(uiText(this, "camera.get_time"));
}

void ClockSection::showClock(int dateFormat) {
    form().clock = captureClock(m_clock.now());
    if (dateFormat >= 0)
        form().clockText = formatClock(form().clock, dateFormat);
    exchange().load();
}
