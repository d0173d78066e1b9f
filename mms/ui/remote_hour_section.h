#pragma once

#include "mms/ui/mms_control_ids.h"
#include "mms/ui/mms_section.h"

// The hour at which the camera takes commands by SMS, or Off.
class RemoteHourSection : public MmsSection {
    Q_OBJECT
  public:
    RemoteHourSection(QWidget* parent, const Context& context, RemoteHourIds ids);
    void fillTexts() override;

  private:
    RemoteHourIds m_ids;
};
