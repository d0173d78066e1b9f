/*
 * Offers the mode and the status as two lists and stores the chosen row in the form. The row is
 * stored before the signal goes out, so a directly connected slot already reads the new choice
 * from the form. Filling the lists from code emits neither signal, because activated comes from
 * the user's choice alone.
 */
#include "mms/ui/mode_section.h"

#include "mms/ui/mms_control_ids.h"

#include <QComboBox>
#include <QGridLayout>

ModeSection::ModeSection(QWidget* parent, const Context& context) : MmsSection(parent, context) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    QComboBox* mode = addList(grid, 0, 0, MmsControl::ModeLabel, MmsControl::Mode, "mode");
    QComboBox* status = addList(grid, 0, 2, MmsControl::StatusLabel, MmsControl::Status, "status");
    connect(mode, &QComboBox::activated, this, [this](int index) {
        form().mode = index;
        Q_EMIT modeChosen();
    });
    connect(status, &QComboBox::activated, this, [this](int index) {
        form().status = index;
        Q_EMIT statusChosen();
    });
}

void ModeSection::fillTexts() {
    labelField(MmsControl::ModeLabel, "mode");
    labelField(MmsControl::StatusLabel, "status");
    fillList(MmsControl::Mode, "mode");
    fillList(MmsControl::Status, "status");
}
