// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/ui/form_section.h"

// Where the network values come from (Mode: the operator directory in Auto mode, typed in
// Manual mode) and, where the dialog offers it, how pictures are sent (Status). Both choices
// change what the rest of the dialog offers, which the dialog does on the signals.
class ModeSection : public FormSection {
    Q_OBJECT
  public:
    struct Ids {
        int modeLabel;
        int mode;
        int statusLabel = 0; // 0: no Status list
        int status = 0;
    };
    // `status` unbound where the dialog has no Status list.
    ModeSection(QWidget* parent, const Context& context, Ids ids, const FieldBinding& mode,
                const FieldBinding& status = {});
    void fillTexts() override;
    void showSelections() override;

  Q_SIGNALS:
    void modeChosen();
    void statusChosen();

  private:
    Ids m_ids;
    FieldBinding m_mode;
    FieldBinding m_status;
};
