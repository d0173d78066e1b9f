// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "camera/ui/camera_section.h"

// The wireless password of the A270: a code of up to four digits and the switch that lets it
// be changed. The code is a camera setting shown as it is, not a secret of the user's; it is
// written whether the switch is on or off.
class WirelessPasswordSection : public CameraSection {
    Q_OBJECT
  public:
    WirelessPasswordSection(QWidget* parent, const Context& context);

    void fillTexts() override;
    void showSelections() override;
    void readSelections(CameraForm& form) const override;

  private:
    const CameraField& m_switch;
};
