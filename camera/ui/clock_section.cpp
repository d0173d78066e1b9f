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

namespace {
// A tick lands this long after the computer's second turns, so that timer jitter never shows
// the second before.
constexpr int kTickLateMilliseconds = 20;
} // namespace

ClockSection::ClockSection(QWidget* parent, const Context& context, const ClockSource& clock,
                           std::function<int()> chosenDateFormat)
    : CameraSection(parent, context), m_clock(clock),
      m_chosenDateFormat(std::move(chosenDateFormat)),
      m_shownDateFormat(openingClockFormat(context.layout)) {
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
    // Only the user's own typing ends the following; the ticks set the text without it.
    connect(text, &QLineEdit::textEdited, this, &ClockSection::stopFollowing);
    m_tick.setSingleShot(true);
    m_tick.setTimerType(Qt::PreciseTimer);
    connect(&m_tick, &QTimer::timeout, this, &ClockSection::catchUp);
    scheduleTick();
}

void ClockSection::fillTexts() {
    setLabelText(control<QLabel>(ids().clockLabel), uiText(this, "camera.set_clock"));
    control<QPushButton>(ids().getTimeButton)->setText(uiText(this, "camera.get_time"));
}

void ClockSection::showSelections() {
    m_shownDateFormat = form().dateFormat;
}

void ClockSection::takeComputerTime() {
    m_following = true;
    if (const int chosen = m_chosenDateFormat(); chosen >= 0)
        m_shownDateFormat = chosen;
    showComputerTime();
    scheduleTick();
}

void ClockSection::catchUp() {
    if (!m_following)
        return;
    showComputerTime();
    scheduleTick();
}

void ClockSection::showComputerTime() {
    form().clock = captureClock(m_clock.now());
    if (m_chosenDateFormat() < 0)
        return;
    form().clockText = formatClock(form().clock, m_shownDateFormat);
    // Only the clock's own field changes: the other fields may hold typing not yet read. The
    // text keeps its length, so the cursor and a selection stay where the user put them.
    QLineEdit* text = clockEdit();
    const int selectionStart = text->selectionStart();
    const int selectionLength = text->selectionLength();
    const int cursor = text->cursorPosition();
    text->setText(form().clockText);
    if (selectionLength > 0)
        text->setSelection(selectionStart, selectionLength);
    else
        text->setCursorPosition(cursor);
}

void ClockSection::scheduleTick() {
    const int intoSecond = m_clock.now().time().msec();
    m_tick.start(1000 - intoSecond + kTickLateMilliseconds);
}

void ClockSection::stopFollowing() {
    m_following = false;
    m_tick.stop();
}

QLineEdit* ClockSection::clockEdit() const {
    return control<QLineEdit>(ids().clockEdit);
}
