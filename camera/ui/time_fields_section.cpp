// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/ui/time_fields_section.h"

#include "camera/camera_rules.h"
#include "gui/colours.h"
#include "gui/controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// Builds a switch and the time fields it unlocks from a description, so that the timers and the
// time lapse share one class. The two functions at the end make the descriptions; the constructor
// turns one into controls and keeps a copy for the later calls. The switch moves through
// showSelections and readSelections, the numbers through the data exchange. Unit names are picked
// by a field's place in its group, so each group must start with the hour.
const char* const kUnitKeys[] = {"camera.hour", "camera.minute", "camera.second"};
} // namespace

// The description needs at least one group, as the switch is found through the first group's
// field. The other groups are expected to hang on the same switch.
TimeFieldsSection::TimeFieldsSection(QWidget* parent, const Context& context,
                                     const Description& description)
    : CameraSection(parent, context), m_description(description),
      m_switch(cameraField(description.groups.constFirst().field->switchKey)) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(this);
    outer->addWidget(group);
    auto* grid = new QGridLayout(group);

    QLabel* label = makeLabel(group, description.label);
    QComboBox* list = makeFieldList(group, description.list, field(m_switch));
    label->setBuddy(list);
    grid->addWidget(label, 1, 0);
    grid->addWidget(list, 1, 1);

    // Unit names above the fields, ":" between them.
    int column = 2;
    // The column runs on across groups. For a timer, Start's caption is in 2, its hour in 3, the
    // colon in 4 and the minute in 5; Stop's caption follows in 6 and its fields in 7 and 9, which
    // leaves column 10 for the stretch.
    for (const FieldGroup& fields : description.groups) {
        if (fields.caption != 0)
            grid->addWidget(makeLabel(group, fields.caption), 1, column++);
        for (qsizetype index = 0; index < fields.edits.size(); ++index) {
            QLabel* unit = makeLabel(group, fields.unitLabels.at(index));
            unit->setAlignment(Qt::AlignCenter);
            grid->addWidget(unit, 0, column);
            // A time has no direction part, so the edit's index is the part's index as it stands.
            const FieldBinding bound = part(*fields.field, static_cast<size_t>(index));
            QLineEdit* edit = makeFieldNumber(group, fields.edits.at(index), 2, bound, exchange());
            grid->addWidget(edit, 1, column);
            // Colons stand between fields, so a group has one fewer of them than edits and the
            // last field gets none.
            if (index < fields.colons.size()) {
                QLabel* colon = makeLabel(group, fields.colons.at(index));
                colon->setText(QStringLiteral(":"));
                grid->addWidget(colon, 1, column + 1);
            }
            column += index + 1 < fields.edits.size() ? 2 : 1;
            // The number's address and range are copied because the binding ends with this pass of
            // the loop. The address is where the exchange saves the number, so it must stay valid
            // as long as the edit.
            connect(edit, &QLineEdit::textEdited, this,
                    [this, value = bound.number, range = bound.range] {
                        // The save puts the typed number where value points; without it the
                        // correction would judge the previous one.
                        exchange().save(DataExchange::Strictness::WhileTyping);
                        correctAfterTyping(value, correctedTimePart(*value, range));
                    });
        }
    }
    grid->setColumnStretch(column, 1);

    connect(list, &QComboBox::activated, this, [this] {
        // What is typed must reach the form first, since the load at the end shows the form's
        // values again.
        exchange().save(DataExchange::Strictness::WhileTyping);
        updateLocks();
        exchange().load();
    });
}

void TimeFieldsSection::fillTexts() {
    fillFieldList(m_description.list, m_switch);
    const QString rowName =
        uiText(this, m_description.labelKey ? m_description.labelKey : m_switch.label);
    setLabelText(control<QLabel>(m_description.label), rowName);
    for (const FieldGroup& group : m_description.groups) {
        // The caption goes into each field's spoken name, so that the hour of Start can be told
        // from the hour of Stop. Without a caption the prefix stays empty and the unit stands
        // alone.
        QString prefix;
        if (group.caption != 0) {
            setLabelText(control<QLabel>(group.caption), uiText(this, group.captionKey));
            prefix = uiText(this, group.captionKey) + QLatin1Char(' ');
        }
        for (qsizetype index = 0; index < group.edits.size(); ++index) {
            const QString unit = uiText(this, kUnitKeys[index]);
            setLabelText(control<QLabel>(group.unitLabels.at(index)), unit);
            namePart(control<QLineEdit>(group.edits.at(index)), rowName, prefix + unit);
        }
    }
}

// Only the switch is set here.
void TimeFieldsSection::showSelections() {
    const CameraForm& values = form();
    showField(m_description.list, m_switch, values);
}

void TimeFieldsSection::readSelections(CameraForm& values) const {
    readField(m_description.list, m_switch, values);
}

// Any timer number other than 1 gives the second timer.
TimeFieldsSection::Description timerDescription(const CameraControlIds& ids,
                                                const CameraLayout& layout, int timer) {
    const TimeRowIds& row = timer == 1 ? ids.timer1 : ids.timer2;
    // Start and stop, as the table orders them.
    const auto times = rowsUnlockedBy(cameraFields(), timer == 1 ? "timer1" : "timer2");
    // Where the dialog has both timers, the first one's label says so.
    const char* labelKey = timer == 1 && layout.timer1LabelNumbered ? "camera.timer1" : nullptr;
    // The row's ids lie in one run: start hour, start minute, stop hour, stop minute. So edits(0)
    // takes entries 0 and 1 for Start, and edits(2) takes 2 and 3 for Stop. The unit labels are
    // laid out the same way.
    const auto edits = [&row](int first) {
        return QList<int>{row.edits[first], row.edits[first + 1]};
    };
    const auto units = [&row](int first) {
        return QList<int>{row.unitLabels[first], row.unitLabels[first + 1]};
    };
    // The captions rely on the table listing start before stop; the other order would put each
    // caption on the wrong time.
    return {row.label,
            labelKey,
            row.list,
            {{times.at(0), row.startLabel, "camera.start", edits(0), units(0), {row.colons[0]}},
             {times.at(1), row.stopLabel, "camera.stop", edits(2), units(2), {row.colons[1]}}}};
}

// One group without a caption: the 0 makes both the constructor and fillTexts pass over it, and
// the null label key leaves the row with the switch's own label.
TimeFieldsSection::Description timeLapseDescription(const CameraControlIds& ids) {
    return {ids.lapseLabel,
            nullptr,
            ids.lapseList,
            {{rowsUnlockedBy(cameraFields(), "time-lapse").at(0),
              0,
              nullptr,
              {ids.lapseEdits.begin(), ids.lapseEdits.end()},
              {ids.lapseUnits.begin(), ids.lapseUnits.end()},
              {ids.lapseColons.begin(), ids.lapseColons.end()}}}};
}
