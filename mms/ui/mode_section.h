#pragma once

#include "mms/ui/mms_section.h"

// How pictures are sent (MMS Status) and where the network values come from (MMS Mode: the
// operator directory in Auto mode, typed in Manual mode). Both choices change what the rest of
// the dialog offers, which the dialog does on the signals.
class ModeSection : public MmsSection {
    Q_OBJECT
  public:
    ModeSection(QWidget* parent, const Context& context);
    void fillTexts() override;

  Q_SIGNALS:
    void modeChosen();
    void statusChosen();
};
