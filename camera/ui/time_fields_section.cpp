// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/ui/time_fields_section.h"

#include "camera/camera_rules.h"
#include "common/ui/colours.h"
#include "common/ui/controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TimeFieldsSection::TimeFieldsSection(QWidget* parent, const Context& context,
                                     const Description& description)
    : CameraSection(parent, context), m_description(description) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(this);
    outer->addWidget(group);
    auto* grid = new QGridLayout(group);

    QLabel* label = makeLabel(group, description.label);
    QComboBox* list = makeCombo(group, description.list);
    tagField(list, description.switchField->key);
    label->setBuddy(list);
    grid->addWidget(label, 1, 0);
    grid->addWidget(list, 1, 1);

    // Unit names above the fields, ":" between them.
    int column = 2;
    for (const FieldGroup& fields : description.groups) {
        if (fields.caption != 0)
            grid->addWidget(makeLabel(group, fields.caption), 1, column++);
        for (qsizetype index = 0; index < fields.fields.size(); ++index) {
            const Field& field = fields.fields.at(index);
            QLabel* unit = makeLabel(group, field.unitLabel);
            unit->setAlignment(Qt::AlignCenter);
            grid->addWidget(unit, 0, column);
            QLineEdit* edit = makeNumberEdit(group, field.edit, 2);
            tagField(edit, fields.key);
            grid->addWidget(edit, 1, column);
            if (index < fields.colons.size()) {
                QLabel* colon = makeLabel(group, fields.colons.at(index));
                colon->setText(QStringLiteral(":"));
                grid->addWidget(colon, 1, column + 1);
            }
            column += index + 1 < fields.fields.size() ? 2 : 1;
            exchange().bindInt(edit, &(form().*field.value), field.range);
            int* value = &(form().*field.value);
            const IntRange range = field.range;
            connect(edit, &QLineEdit::textEdited, this, [this, value, range] {
                exchange().save(DataExchange::Strictness::WhileTyping);
                correctAfterTyping(value, correctedTimePart(*value, range));
            });
        }
    }
    grid->setColumnStretch(column, 1);

    connect(list, &QComboBox::activated, this, [this] {
        exchange().save(DataExchange::Strictness::WhileTyping);
        updateLocks();
        exchange().load();
    });
}

void TimeFieldsSection::fillTexts() {
    fillFieldList(m_description.list, *m_description.switchField);
    setLabelText(control<QLabel>(m_description.label), uiText(this, m_description.labelKey));
    const QString rowName = uiText(this, m_description.labelKey);
    for (const FieldGroup& group : m_description.groups) {
        QString prefix;
        if (group.caption != 0) {
            setLabelText(control<QLabel>(group.caption), uiText(this, group.captionKey));
            prefix = uiText(this, group.captionKey) + QLatin1Char(' ');
        }
        for (const Field& field : group.fields) {
            setLabelText(control<QLabel>(field.unitLabel), uiText(this, field.unitKey));
            control<QLineEdit>(field.edit)
                ->setAccessibleName(rowName + QStringLiteral(": ") + prefix +
                                    uiText(this, field.unitKey));
        }
    }
}

void TimeFieldsSection::showSelections() {
    const CameraForm& values = form();
    showField(m_description.list, *m_description.switchField, values);
}

void TimeFieldsSection::readSelections(CameraForm& values) const {
    readField(m_description.list, *m_description.switchField, values);
}

void TimeFieldsSection::updateLocks() {
    const bool locked = m_description.locks(selection(m_description.list));
    for (const FieldGroup& group : m_description.groups) {
        for (const Field& field : group.fields)
            setFieldLocked(control<QLineEdit>(field.edit), locked);
    }
}

TimeFieldsSection::Description timerDescription(const CameraControlIds& ids,
                                                const CameraLayout& layout, int timer) {
    const TimeRowIds& row = timer == 1 ? ids.timer1 : ids.timer2;
    const char* labelKey = timer == 2                   ? "camera.timer2"
                           : layout.timer1LabelNumbered ? "camera.timer1"
                                                        : "camera.timer";
    using Form = CameraForm;
    const auto times = timer == 1 ? std::array{&Form::timer1StartHour, &Form::timer1StartMinute,
                                               &Form::timer1StopHour, &Form::timer1StopMinute}
                                  : std::array{&Form::timer2StartHour, &Form::timer2StartMinute,
                                               &Form::timer2StopHour, &Form::timer2StopMinute};
    const auto field = [&](size_t index) {
        const bool hour = index % 2 == 0;
        return TimeFieldsSection::Field{row.edits[index], row.unitLabels[index],
                                        hour ? "camera.hour" : "camera.minute", times[index],
                                        hour ? kHourRange : kMinuteRange};
    };
    return {row.label,
            labelKey,
            row.list,
            &cameraField(timer == 1 ? "timer1" : "timer2"),
            // Off (or no selection) locks.
            [](int selected) { return selected <= 0; },
            {{timer == 1 ? "timer1-start" : "timer2-start",
              row.startLabel,
              "camera.start",
              {field(0), field(1)},
              {row.colons[0]}},
             {timer == 1 ? "timer1-stop" : "timer2-stop",
              row.stopLabel,
              "camera.stop",
              {field(2), field(3)},
              {row.colons[1]}}}};
}

TimeFieldsSection::Description timeLapseDescription(const CameraControlIds& ids) {
    using Form = CameraForm;
    return {ids.lapseLabel,
            "camera.time_lapse",
            ids.lapseList,
            &cameraField("time-lapse"),
            // The list reads On, Off: anything but On locks.
            [](int selected) { return selected != 0; },
            {{"time-lapse-period",
              0,
              nullptr,
              {{ids.lapseEdits[0], ids.lapseUnits[0], "camera.hour", &Form::lapseHour, kHourRange},
               {ids.lapseEdits[1], ids.lapseUnits[1], "camera.minute", &Form::lapseMinute,
                kMinuteRange},
               {ids.lapseEdits[2], ids.lapseUnits[2], "camera.second", &Form::lapseSecond,
                kMinuteRange}},
              {ids.lapseColons[0], ids.lapseColons[1]}}}};
}
