#pragma once

#include "mms/ui/mms_section.h"

// The daily picture limit, 0 meaning no limit; a number above 99 becomes 0.
class PicturesSection : public MmsSection {
    Q_OBJECT
  public:
    PicturesSection(QWidget* parent, const Context& context);
    void fillTexts() override;
};
