#pragma once

#include "common/ui/settings_dialog.h"
#include "mms/chosen_network.h"
#include "mms/mms_form.h"
#include "mms/mms_layout.h"

class ModeSection;
class NetworkChoiceSection;
class OperatorFieldsSection;
class RecipientsSection;

// The MMS settings dialog, which writes setup.dat. One class serves both variants (the MMS
// dialog and the extended one): the model's layout says which MMS Status list it offers, when
// the dialog becomes a phone-only form, the phone limits and whether the main fields take a
// phone number or an e-mail address alike. The dialog is the sections; it only runs the rules
// that reach across them (MMS Mode and MMS Status) and Generate.
class MmsDialog : public SettingsDialog {
    Q_OBJECT
  public:
    MmsDialog(const Services& services, int model, QWidget* parent = nullptr);

    const MmsLayout& layout() const { return m_layout; }

  protected:
    void generate() override;

  private:
    bool takeValues(Strictness strictness);
    bool smsRulesInForce() const;
    void onModeChosen();
    void onStatusChosen();

    MmsLayout m_layout;
    MmsForm m_form;
    // Record 0's network bytes: set by a switch to Manual mode and by each lookup.
    ChosenNetwork m_chosenNetwork = kManualModeNetwork;
    ModeSection* m_mode = nullptr;
    NetworkChoiceSection* m_networkChoice = nullptr;
    OperatorFieldsSection* m_operatorFields = nullptr;
    RecipientsSection* m_recipients = nullptr;
};
