// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "camera/ui/camera_section.h"

// The serial number stamped on pictures: a switch and four characters, each from "0".."9",
// "A".."Z". The characters can be chosen only while the switch is On.
class SerialSection : public CameraSection {
    Q_OBJECT
  public:
    SerialSection(QWidget* parent, const Context& context);

    void fillTexts() override;
    void showSelections() override;
    void readSelections(CameraForm& form) const override;

  private:
    const CameraField& m_switch;
};
