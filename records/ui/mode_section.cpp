// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/mode_section.h"

#include <QComboBox>
#include <QGridLayout>

ModeSection::ModeSection(QWidget* parent, const Context& context, Ids ids)
    : FormSection(parent, context), m_ids(ids) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    QComboBox* mode = addList(grid, 0, 0, ids.modeLabel, ids.mode, "mode");
    connect(mode, &QComboBox::activated, this, [this](int index) {
        number("mode") = index;
        Q_EMIT modeChosen();
    });
    if (ids.status == 0) {
        // Alone on its row the list keeps its own width beside its label.
        grid->setColumnStretch(2, 1);
        return;
    }
    QComboBox* status = addList(grid, 0, 2, ids.statusLabel, ids.status, "status");
    // Side by side, each list keeps its own width too, whatever the style's widths.
    grid->setColumnStretch(4, 1);
    connect(status, &QComboBox::activated, this, [this](int index) {
        number("status") = index;
        Q_EMIT statusChosen();
    });
}

void ModeSection::fillTexts() {
    labelField(m_ids.modeLabel, "mode");
    if (m_ids.status != 0)
        labelField(m_ids.statusLabel, "status");
    showSelections();
}

void ModeSection::showSelections() {
    fillList(m_ids.mode, "mode");
    if (m_ids.status != 0)
        fillList(m_ids.status, "status");
}
