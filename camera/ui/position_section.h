// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "camera/ui/camera_section.h"

// The camera's geographic position: longitude (east or west) and latitude (south or north),
// each as degrees, minutes and seconds. Typing keeps a position within 180 (longitude) or 90
// (latitude) degrees 0 minutes 0 seconds, and minutes and seconds within 59 below that.
class PositionSection : public CameraSection {
    Q_OBJECT
  public:
    PositionSection(QWidget* parent, const Context& context);

    void fillTexts() override;
    void showSelections() override;
    void readSelections(CameraForm& form) const override;

  private:
    // One row: its controls and the angle row of the field table that says where its values
    // live in the form and what they take.
    struct Row {
        const AngleRowIds& ids;
        const CameraField& field;
    };
    QList<Row> rows() const;
    void correctAfterTyping(const Row& row, int typedPart);
};
