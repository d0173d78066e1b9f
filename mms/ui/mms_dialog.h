#pragma once

#include "common/ui/settings_dialog.h"
#include "mms/chosen_network.h"
#include "mms/mms_form.h"
#include "mms/mms_layout.h"

#include <QList>
#include <optional>

class FormSection;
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

    // Shows `form` whole: values, list selections and the locks they set. The folder stays the
    // folder the field shows.
    void showValues(const MmsForm& form);
    // The values after reading every field with its checks; nothing when a check refused (its
    // message is shown and the focus put in that field).
    std::optional<MmsForm> takeValues();

  protected:
    void generate() override;
    CardFile cardFile() const override;
    std::optional<LoadRefusal> showCardFile(const QByteArray& bytes) override;
    std::optional<QJsonObject> profileValues(bool withPasswords) override;
    std::optional<QString> showProfile(const QByteArray& json) override;

  private:
    bool readFields(Strictness strictness);
    bool smsRulesInForce() const;
    // Locks what the form's mode and MMS Status lock, and each further recipient until the one
    // before it is long enough.
    void updateLocks();
    void onModeChosen();
    void onStatusChosen();

    MmsLayout m_layout;
    MmsForm m_form;
    // Record 0's network bytes: set by a switch to Manual mode, by each lookup and by loading a
    // file, whose Manual-mode bytes Generate writes again.
    ChosenNetwork m_chosenNetwork = kManualModeNetwork;
    QList<FormSection*> m_sections;
    ModeSection* m_mode = nullptr;
    NetworkChoiceSection* m_networkChoice = nullptr;
    OperatorFieldsSection* m_operatorFields = nullptr;
    RecipientsSection* m_recipients = nullptr;
};
