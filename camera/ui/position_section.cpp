// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/ui/position_section.h"

#include "camera/camera_rules.h"
#include "gui/controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// Shows longitude and latitude as two rows of a direction list and three number fields, and
// corrects them as the user types. Each row's field lists the form members behind it: part 0 is
// the direction, parts 1 to 3 are degrees, minutes and seconds. Directions move through
// showSelections and readSelections, the numbers through the data exchange. Each edit is saved to
// the form before correctAfterTyping checks it there. The unit names below follow the order of the
// three edits.
const char* const kUnitKeys[] = {"camera.degree", "camera.coord_minute", "camera.coord_second"};
}

PositionSection::PositionSection(QWidget* parent, const Context& context)
    : CameraSection(parent, context) {
    const PositionIds& ids = this->ids().position;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(this);
    outer->addWidget(group);
    auto* grid = new QGridLayout(group);
    grid->addWidget(makeLabel(group, ids.title), 0, 0);
    grid->addWidget(makeLabel(group, ids.directionHead), 0, 1, Qt::AlignCenter);
    for (int part = 0; part < 3; ++part)
        grid->addWidget(makeLabel(group, ids.unitHeads[static_cast<size_t>(part)]), 0, part + 2,
                        Qt::AlignCenter);

    // Grid row 0 holds the headings.
    int line = 1;
    for (const Row& row : rows()) {
        QLabel* label = makeLabel(group, row.ids.label);
        QComboBox* direction = makeFieldList(group, row.ids.list, field(row.field));
        label->setBuddy(direction);
        grid->addWidget(label, line, 0);
        grid->addWidget(direction, line, 1);
        for (int part = 0; part < 3; ++part) {
            // The edits count from 0 but the field's parts have the direction first, so edit 0
            // (degrees) is bound to part 1.
            const auto index = static_cast<size_t>(part);
            QLineEdit* edit = makeFieldNumber(group, row.ids.edits[index], part == 0 ? 3 : 2,
                                              this->part(row.field, index + 1), exchange());
            grid->addWidget(edit, line, part + 2);
            // The row is captured by copy because the list from rows() is gone after the loop. The
            // copy still holds references, so the ids and the field table must outlive this
            // connection.
            connect(edit, &QLineEdit::textEdited, this, [this, row, part] {
                exchange().save(DataExchange::Strictness::WhileTyping);
                correctAfterTyping(row, part);
            });
        }
        ++line;
    }
    grid->setColumnStretch(5, 1);
}

// The list is made anew on each call, but its rows only refer to the ids and the table's fields,
// so it costs little and holds no state of its own.
QList<PositionSection::Row> PositionSection::rows() const {
    const PositionIds& ids = this->ids().position;
    return {{ids.longitude, cameraField("longitude")}, {ids.latitude, cameraField("latitude")}};
}

// Expects the typed text to have been saved to the form already; typedPart is 0 for degrees, 1 for
// minutes and 2 for seconds.
void PositionSection::correctAfterTyping(const Row& row, int typedPart) {
    CameraForm& values = form();
    int& degrees = values.*row.field.parts[1];
    int& minutes = values.*row.field.parts[2];
    int& seconds = values.*row.field.parts[3];
    const int maxDegrees = row.field.range.max;
    const Angle typed{degrees, minutes, seconds};
    Angle corrected = typed;
    // A change of degrees is corrected as a whole angle, since it can leave minutes and seconds
    // beyond the limit. A change of minutes or seconds corrects that part alone, against the
    // degrees as they stand.
    if (typedPart == 0) {
        corrected = correctedDegrees(typed, maxDegrees);
    } else {
        int& part = typedPart == 1 ? corrected.minutes : corrected.seconds;
        part = correctedArcPart(part, typed.degrees, maxDegrees);
    }
    // With nothing to correct, the fields are left alone, so ordinary typing is not disturbed by a
    // reload.
    if (corrected == typed)
        return;
    degrees = corrected.degrees;
    minutes = corrected.minutes;
    seconds = corrected.seconds;
    exchange().load();
}

void PositionSection::fillTexts() {
    const PositionIds& ids = this->ids().position;
    setLabelText(control<QLabel>(ids.title), uiText(this, "camera.coordinate"));
    setLabelText(control<QLabel>(ids.directionHead), uiText(this, "camera.direction"));
    for (size_t part = 0; part < 3; ++part)
        setLabelText(control<QLabel>(ids.unitHeads[part]), uiText(this, kUnitKeys[part]));
    for (const Row& row : rows()) {
        const QString name = uiText(this, row.field.label);
        setLabelText(control<QLabel>(row.ids.label), name);
        setComboItems(control<QComboBox>(row.ids.list), uiOptions(this, row.field.options),
                      form().*row.field.parts[0]);
        for (size_t part = 0; part < 3; ++part)
            namePart(control<QLineEdit>(row.ids.edits[part]), name, uiText(this, kUnitKeys[part]));
    }
}

void PositionSection::showSelections() {
    const CameraForm& values = form();
    for (const Row& row : rows())
        select(row.ids.list, values.*row.field.parts[0]);
}

// Only the directions are read here, into the form the caller passes, which need not be the
// section's own.
void PositionSection::readSelections(CameraForm& values) const {
    for (const Row& row : rows())
        values.*row.field.parts[0] = selection(row.ids.list);
}
