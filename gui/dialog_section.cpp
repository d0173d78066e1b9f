// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/dialog_section.h"

#include <QComboBox>

// Reads and sets a section's combo boxes by id; a missing one reads as -1, like an empty
// selection, and ignores being set.
DialogSection::DialogSection(QWidget* parent, DataExchange& exchange)
    : QWidget(parent), m_exchange(exchange) {}

int DialogSection::selection(int id) const {
    const auto* list = control<QComboBox>(id);
    return list ? list->currentIndex() : -1;
}

void DialogSection::select(int id, int index) const {
    if (auto* list = control<QComboBox>(id))
        list->setCurrentIndex(index);
}
