// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera/ui/choice_grid_section.h"

#include "camera/camera_rules.h"
#include "gui/controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cstring>

namespace {
// Builds a two-column grid of camera settings from the field table and keeps it in step with the
// form. The constructor gathers the fields the layout builds into m_cells, creates their controls,
// and calls connectRules last, because that looks the controls up by id. Filling texts, showing
// and reading all walk m_cells afterwards. List choices move through showSelections and
// readSelections, while numbers move through the data exchange they are given in makeControl.
template <typename Cell> qsizetype cellOf(const QList<Cell>& cells, const char* key) {
    const auto found = std::find_if(cells.cbegin(), cells.cend(), [key](const Cell& cell) {
        return std::strcmp(cell.field->key, key) == 0;
    });
    // The constructor hands this result straight to QList::move, which needs valid indexes, so a
    // layout with sidePirAfterSdCycle must build both fields. Side PIR must also come earlier in
    // the table: moved from 3 to 6, it pushes SD Cycle down to 5 and lands right after it.
    return found == cells.cend() ? -1 : found - cells.cbegin();
}
} // namespace

ChoiceGridSection::ChoiceGridSection(QWidget* parent, const Context& context)
    : CameraSection(parent, context), m_grid(new QGridLayout(this)) {
    m_grid->setContentsMargins(0, 0, 0, 0);
    for (const CameraField& field : cameraFields()) {
        if ((field.place == FieldPlace::Grid || field.place == FieldPlace::GridJoined) &&
            field.built(layout()))
            m_cells.append({&field, gridCellIds(ids(), field.key)});
    }
    // Cells are built in reading order, which is also the Tab order; the B450's lists end with
    // Side PIR.
    if (layout().sidePirAfterSdCycle)
        m_cells.move(cellOf(m_cells, "side-pir"), cellOf(m_cells, "sd-cycle"));
    for (qsizetype index = 0; index < m_cells.size(); ++index) {
        const Cell& cell = m_cells.at(index);
        if (cell.field->place == FieldPlace::GridJoined)
            continue; // in the cell of the list before it
        // Only the very next entry is looked at, so a list can take one joined field, and nothing
        // may come between the two in m_cells.
        const Cell* joined = index + 1 < m_cells.size() &&
                                     m_cells.at(index + 1).field->place == FieldPlace::GridJoined
                                 ? &m_cells.at(index + 1)
                                 : nullptr;
        // What goes into the grid and what the label names differ once a cell holds more than one
        // widget: shown is the wrapper, named the main control inside it.
        QWidget* shown = nullptr;
        QWidget* named = nullptr;
        if (!joined && cell.ids.unit == 0) {
            shown = named = makeControl(this, cell);
        } else {
            shown = new QWidget(this);
            auto* row = new QHBoxLayout(shown);
            row->setContentsMargins(0, 0, 0, 0);
            named = makeControl(shown, cell);
            row->addWidget(named);
            if (cell.ids.unit != 0)
                row->addWidget(makeLabel(shown, cell.ids.unit));
            if (joined)
                row->addWidget(makeControl(shown, *joined));
            row->addStretch();
            // Focus given to the wrapper goes on to its main control.
            shown->setFocusProxy(named);
        }
        addCell(cell.ids.label, shown, named);
        // A field that is built but not offered keeps its controls, so the loops over m_cells
        // still find them. It has also been counted by addCell, so the fields after it do not move
        // up.
        if (!cell.field->offered(layout())) {
            control<QLabel>(cell.ids.label)->hide();
            shown->hide();
        }
    }
    // Columns 0 and 1 hold the left label and field, 3 and 4 the right ones. Column 2 is an empty
    // gap, and the two field columns share the spare width equally.
    m_grid->setColumnMinimumWidth(2, 16);
    m_grid->setColumnStretch(1, 1);
    m_grid->setColumnStretch(4, 1);
    connectRules();
}

// Only number fields are handed the exchange. That is why the methods that show and read
// selections skip them.
QWidget* ChoiceGridSection::makeControl(QWidget* parent, const Cell& cell) {
    const FieldBinding bound = field(*cell.field);
    if (cell.field->kind == FieldKind::Number)
        return makeFieldNumber(parent, cell.ids.control, 2, bound, exchange());
    return makeFieldList(parent, cell.ids.control, bound);
}

// Places go left to right, then down. With five cells already placed, the next gets row 5 / 2 = 2
// and column (5 % 2) * 3 = 3, with its field in column 4.
void ChoiceGridSection::addCell(int labelId, QWidget* field, QWidget* named) {
    QLabel* label = makeLabel(this, labelId);
    label->setBuddy(named);
    const int row = m_cellCount / 2;
    const int column = (m_cellCount % 2) * 3;
    m_grid->addWidget(label, row, column);
    m_grid->addWidget(field, row, column + 1);
    ++m_cellCount;
}

void ChoiceGridSection::connectRules() {
    const CameraControlIds& id = ids();
    // textEdited reports the user's typing but not setText, so a corrected text put back in the
    // field does not start the rule again. The save comes first because the correction works on
    // the form's value.
    connect(control<QLineEdit>(id.videoLengthEdit), &QLineEdit::textEdited, this, [this] {
        exchange().save(DataExchange::Strictness::WhileTyping);
        correctAfterTyping(&form().videoLength, correctedVideoLength(form().videoLength));
    });
    // The interval's correction depends on its unit, so typing a number and choosing a unit both
    // run this rule.
    const auto intervalRule = [this] {
        const int unit = selection(ids().intervalUnitList);
        exchange().save(DataExchange::Strictness::WhileTyping);
        correctAfterTyping(&form().interval, correctedInterval(form().interval, unit));
    };
    connect(control<QLineEdit>(id.intervalEdit), &QLineEdit::textEdited, this, intervalRule);
    connect(control<QComboBox>(id.intervalUnitList), &QComboBox::activated, this, intervalRule);
    for (int list : {id.mode.list, id.imageSize.list}) {
        connect(control<QComboBox>(list), &QComboBox::activated, this,
                [this] { exchange().save(DataExchange::Strictness::WhileTyping); });
    }
    // The choice is only passed on here; a receiver can ask dateFormat() for the new value.
    connect(control<QComboBox>(id.dateFormat.list), &QComboBox::activated, this,
            &ChoiceGridSection::dateFormatChosen);
}

void ChoiceGridSection::fillTexts() {
    for (const Cell& cell : std::as_const(m_cells)) {
        const CameraField& field = *cell.field;
        if (cell.ids.label != 0)
            setLabelText(control<QLabel>(cell.ids.label), uiText(this, field.label));
        // For a field with a unit, options is the text key of the unit's name rather than of a
        // list of choices.
        if (cell.ids.unit != 0)
            setLabelText(control<QLabel>(cell.ids.unit), uiText(this, field.options));
        if (field.kind != FieldKind::Number)
            fillFieldList(cell.ids.control, field);
        // A joined field has no label of its own; a label naming the whole cell does not name
        // the list in it.
        if (field.nameKey || cell.ids.label == 0)
            nameField(control<QWidget>(cell.ids.control), this->field(field));
    }
}

void ChoiceGridSection::showSelections() {
    const CameraForm& values = form();
    for (const Cell& cell : std::as_const(m_cells)) {
        if (cell.field->kind != FieldKind::Number)
            showField(cell.ids.control, *cell.field, values);
    }
}

void ChoiceGridSection::readSelections(CameraForm& values) const {
    for (const Cell& cell : m_cells) {
        if (cell.field->kind != FieldKind::Number)
            readField(cell.ids.control, *cell.field, values);
    }
}

// Read from the list itself, so it is current even when the form has not yet taken the choice.
int ChoiceGridSection::dateFormat() const {
    return selection(ids().dateFormat.list);
}
