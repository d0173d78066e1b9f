// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/ui/form_section.h"

// The SMS remote-control row of a dialog, in a frame of its own.
struct RemoteHourIds {
    int frame = 0; // the number of the row's frame; 0: a frame without one
    int label = 0;
    int list = 0;
    int unit = 0;
    const char* unitText = nullptr; // text key of the "Hour" unit
};

// The hour at which the camera takes commands by SMS, or Off.
class RemoteHourSection : public FormSection {
    Q_OBJECT
  public:
    RemoteHourSection(QWidget* parent, const Context& context, RemoteHourIds ids,
                      const FieldBinding& hour);
    void fillTexts() override;
    void showSelections() override;

  private:
    RemoteHourIds m_ids;
    FieldBinding m_hour;
};
