// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/ui/form_section.h"

// The daily picture limit, 0 meaning no limit; a number above 99 becomes 0.
class PicturesSection : public FormSection {
    Q_OBJECT
  public:
    struct Ids {
        int label;
        int edit;
        int note;
        const char* noteText; // text key of the note "0=Unlimited"
    };
    PicturesSection(QWidget* parent, const Context& context, Ids ids, const FieldBinding& pictures);
    void fillTexts() override;

  private:
    Ids m_ids;
    FieldBinding m_pictures;
};
