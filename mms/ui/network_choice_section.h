#pragma once

#include "mms/ui/mms_section.h"

// Country and operator of the operator directory. In Auto mode they choose the network values
// Generate writes; in Manual mode each list holds the single entry "Other".
class NetworkChoiceSection : public MmsSection {
    Q_OBJECT
  public:
    NetworkChoiceSection(QWidget* parent, const Context& context);
    void fillTexts() override;

    // The 44 countries with the form's country chosen, and that country's operators.
    void showDirectory();
    void showOther();

  private:
    void onCountryChosen(int index);
};
