// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "camera/ui/camera_section.h"
#include "common/clock.h"

// The camera clock: the clock captured last, shown in the chosen date format, and Get Time,
// which captures it again. The B450 dialog lets the user edit the text; the others lock it.
class ClockSection : public CameraSection {
    Q_OBJECT
  public:
    ClockSection(QWidget* parent, const Context& context, const ClockSource& clock);

    void fillTexts() override;
    void readSelections(CameraForm&) const override {}

    // Captures the clock and shows it in `dateFormat` (none: the text stays).
    void showClock(int dateFormat);

  Q_SIGNALS:
    void getTimePressed();

  private:
    const ClockSource& m_clock;
};
