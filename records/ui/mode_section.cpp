// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/mode_section.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

ModeSection::ModeSection(QWidget* parent, const Context& context, Ids ids, const FieldBinding& mode,
                         const FieldBinding& status)
    : FormSection(parent, context), m_ids(ids), m_mode(mode), m_status(status) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    QComboBox* modeList = addList(grid, 0, 0, ids.modeLabel, ids.mode, m_mode);
    connect(modeList, &QComboBox::activated, this, [this](int index) {
        *m_mode.number = index;
        Q_EMIT modeChosen();
    });
    if (ids.status == 0) {
        // Alone on its row the list keeps its own width beside its label.
        grid->setColumnStretch(2, 1);
        return;
    }
    QComboBox* statusList = addList(grid, 0, 2, ids.statusLabel, ids.status, m_status);
    // Side by side, each list keeps its own width too, whatever the style's widths.
    grid->setColumnStretch(4, 1);
    connect(statusList, &QComboBox::activated, this, [this](int index) {
        *m_status.number = index;
        Q_EMIT statusChosen();
    });
}

void ModeSection::fillTexts() {
    labelField(control<QLabel>(m_ids.modeLabel), m_mode);
    if (m_ids.status != 0)
        labelField(control<QLabel>(m_ids.statusLabel), m_status);
    showSelections();
}

void ModeSection::showSelections() {
    fillFieldList(control<QComboBox>(m_ids.mode), m_mode);
    if (m_ids.status != 0)
        fillFieldList(control<QComboBox>(m_ids.status), m_status);
}
