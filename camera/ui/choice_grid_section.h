// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "camera/ui/camera_section.h"

#include <QList>

class QGridLayout;
class QHBoxLayout;

// The grid of choices at the top of a camera dialog, two to a row: the list and number fields
// of the field table that the layout offers, in the table's order, but for Side PIR where the
// layout puts it after SD Cycle. It looks after the video-length and interval corrections.
class ChoiceGridSection : public CameraSection {
    Q_OBJECT
  public:
    ChoiceGridSection(QWidget* parent, const Context& context);

    void fillTexts() override;
    void showSelections() override;
    void readSelections(CameraForm& form) const override;

    int dateFormat() const;

  Q_SIGNALS:
    // The user chose another date format: the clock is shown in it.
    void dateFormatChosen();

  private:
    struct Cell {
        const CameraField* field;
        GridCellIds ids;
    };
    QWidget* makeControl(QWidget* parent, const Cell& cell);
    void addCell(int labelId, QWidget* field, QWidget* named);
    void connectRules();

    QGridLayout* m_grid;
    QList<Cell> m_cells;
    int m_cellCount = 0;
};
